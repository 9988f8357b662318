// Announcements for screen readers: an announcement event where Qt has one, an invisible
// notification before.
#include "Announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see: it speaks, and takes no room from the window's controls.
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From Qt 6.8 the words travel with the event, so a screen reader that reads late still hears
    // each announcement's own words, not the latest one's. Assertive, as a new one cuts off the
    // one before.
    QAccessibleAnnouncementEvent event(window(), text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    setAccessibleName(text);
    // A notification that is already showing is not read again when only its text changes.
    hide();
    show();
#endif
}
