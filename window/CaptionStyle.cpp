// The application's style, with captions in scripts whose letters join drawn whole.
#include "CaptionStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

bool lettersJoin(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        switch (c.script()) {
        case QChar::Script_Arabic:
        case QChar::Script_Syriac:
        case QChar::Script_Nko:
        case QChar::Script_Mongolian:
        case QChar::Script_Mandaic:
        case QChar::Script_Adlam:
            return true;
        default:
            return false;
        }
    });
}

class CaptionStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
                button && lettersJoin(button->text))
                return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void installCaptionStyle(const QStringList &captions)
{
    if (std::none_of(captions.cbegin(), captions.cend(), lettersJoin))
        return;
    static const bool installed = [] {
        // A style of the same kind as the application's, which the proxy then owns.
        QApplication::setStyle(new CaptionStyle(QApplication::style()->name()));
        return true;
    }();
    Q_UNUSED(installed);
}
