#pragma once

#include <QObject>

struct ca_context;

// Plays the desktop's event sounds through canberra on the thread it lives on, where a sound
// server slow to answer holds up nothing else. The desktop's switch for event sounds and its sound
// theme are read from GSettings at every sound, so that a change on the desktop applies at once.
class SoundPlayer final : public QObject
{
    Q_OBJECT

public:
    // Starts the theme's sound for the event, unless the desktop switched event sounds off.
    void play(const QByteArray &eventId, const QString &description);
    // Lets go of the sound server.
    void close();

signals:
    // Canberra could not take the sound.
    void fellBack();
    // The sound asked for has started, fallen back or been left silent as the desktop wants.
    void handled();

private:
    bool start(const QByteArray &eventId, const QString &description, const QByteArray &theme);
    bool open();

    ca_context *m_context = nullptr;
};
