// What screen readers, switch access and voice control get from the game's own widgets.
#include "Accessible.h"

#include "Announcer.h"
#include "CoinPicture.h"
#include "InstantButton.h"
#include "Layout.h"
#include "NumberCaptions.h"
#include "WindowLabel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

class AnnouncerAccessible final : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}
};

// The window's labels read by their text, and a display field also by what it stands for: "Money
// left: 997", as a screen reader's review reads a label by its name alone. An empty field, and a
// field whose caption says what it is ("Wins: 1"), read as they show. Worded only when a screen
// reader asks.
class WindowLabelAccessible final : public QAccessibleWidget
{
public:
    explicit WindowLabelAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        const auto *label = static_cast<WindowLabel *>(widget());
        const QString shown = label->text();
        const Layout::Control &row = label->row();
        if (shown.isEmpty() || !row.meaning || row.naming == Layout::Naming::ByCaption)
            return shown;
        // A number below zero with its sign in the language's words, as the game says it: a
        // screen reader names "-" in a language of its own, or not at all.
        //: A display field read by a screen reader: what it stands for, then what it shows
        return QCoreApplication::translate("Accessible", "%1: %2")
            .arg(Layout::meaning(row), NumberCaptions::captionSaid(shown));
    }
};

// A button's caption without its access-key mark: "Enter &Number" reads "Enter Number".
QString withoutMark(const QString &caption)
{
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        name += caption[i];
    }
    return name;
}

// Qt's own Press action plays a 100 ms click and drops the presses that come meanwhile; this one
// clicks at once, so the result is on screen when the action returns.
class InstantButtonAccessible final : public QAccessibleWidget
{
public:
    explicit InstantButtonAccessible(QWidget *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMark(button()->text());
        if (kind == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {text(QAccessible::Accelerator)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    InstantButton *button() const { return static_cast<InstantButton *>(widget()); }
};

QAccessibleInterface *gameAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(InstantButton::staticMetaObject.className()))
        return new InstantButtonAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1StringView(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1StringView(CoinPicture::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (className == QLatin1StringView(WindowLabel::staticMetaObject.className()))
        return new WindowLabelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(gameAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
