// Announcements for screen readers, through an invisible notification.
#include "Announcer.h"

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see: it speaks, and takes no room from the window's controls.
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    // A notification that is already showing is not read again when only its text changes.
    hide();
    show();
}
