#pragma once

#include <QObject>

struct SoundWorker;

// The desktop's event sounds, from the player's sound theme through canberra, the library the
// desktops themselves use for them: it reaches PulseAudio or PipeWire on X11 and Wayland alike,
// and the desktop's volume for system sounds applies. Canberra plays on a thread of its own,
// started with the first sound, not at start-up, so a game without a match never pays for it,
// and a sound server that never answers holds up nothing. Where canberra cannot play, because it
// is missing or no sound server answers, the toolkit's beep sounds instead.
class EventSound final : public QObject
{
    Q_OBJECT

public:
    explicit EventSound(QObject *parent);
    ~EventSound() override;

    // Asks for the theme's sound for the event and returns at once; the sound may come late, or
    // not at all.
    void play(const char *eventId, const QString &description);

signals:
    // Canberra could not take the sound, and the beep sounded instead.
    void fellBack();
    // A sound asked for has started, or the beep sounded, or the desktop wanted silence.
    void handled();

private:
    void beepInstead();

    SoundWorker *m_worker = nullptr;
};
