#include "InstantButton.h"

#include <QKeyEvent>

InstantButton::InstantButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

bool InstantButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(event);
}

void InstantButton::keyPressEvent(QKeyEvent *event)
{
    // Qt's buttons take Enter only as the default button, and none of the game's should look like
    // one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
