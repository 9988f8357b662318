#include "CaptionFit.h"

#include "Layout.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>

using namespace Qt::StringLiterals;

namespace {

// No game played a click at a time comes near needing this floor, at the dots to the inch the
// window was made for; larger text has it lower, so that it stays as many pixels.
constexpr qreal SmallestPoints = 4;

bool showsWhole(const QWidget *control, const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font, control);
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const QRect box =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect advance =
            metrics.boundingRect(box, Qt::AlignCenter | Qt::TextShowMnemonic, text);
        // Some scripts' letters reach past their advance (Arabic's do): the ink must fit too.
        QString letters = text;
        letters.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
        const QRect ink = metrics.tightBoundingRect(letters).translated(advance.x(), 0);
        return box.contains(advance) && ink.left() >= box.left() && ink.right() <= box.right();
    }
    // A framed label keeps its text an "x" from its frame, half on either side, as QLabel does
    // when no indent is set.
    const auto *label = static_cast<const QLabel *>(control);
    const int indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') : 0;
    const QRect box = label->contentsRect().adjusted(indent / 2, indent / 2, indent / 2 - indent,
                                                     indent / 2 - indent);
    return box.contains(
        metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text));
}

} // namespace

void shrinkToFit(QWidget *control, const QString &text)
{
    QFont font = control->font();
    const qreal smallest = SmallestPoints * Layout::DesignDpi / control->logicalDpiY();
    while (!showsWhole(control, font, text) && font.pointSizeF() > smallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != control->font())
        control->setFont(font);
}
