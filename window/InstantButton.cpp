// A button that clicks on every key press, and fits its caption.
#include "InstantButton.h"

#include "CaptionFit.h"

#include <QKeyEvent>

InstantButton::InstantButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void InstantButton::setCaption(const QString &text)
{
    shrinkToFit(this, text);
    setText(text);
}

bool InstantButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(event);
}

namespace {

// Qt's buttons take Enter only as the default button, and none of the game's should look like one.
bool clicks(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void InstantButton::keyPressEvent(QKeyEvent *event)
{
    if (clicks(event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void InstantButton::keyReleaseEvent(QKeyEvent *event)
{
    // The press has clicked already.
    if (clicks(event))
        return;
    QPushButton::keyReleaseEvent(event);
}
