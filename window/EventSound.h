#pragma once

#include <QObject>

struct ca_context;

// The desktop's event sounds, from the player's sound theme through canberra, the library the
// desktops themselves use for them: it reaches PulseAudio or PipeWire on X11 and Wayland alike,
// and the desktop's volume for system sounds applies. The desktop's switch for event sounds and
// its sound theme are read where it keeps them in GSettings. Canberra is loaded and connected on
// the first sound, not at start-up, so a game without a match never pays for it. Where it cannot
// play, because it is missing or no sound server answers, the toolkit's beep sounds instead.
class EventSound final : public QObject
{
    Q_OBJECT

public:
    explicit EventSound(QObject *parent);
    ~EventSound() override;

    // Starts the theme's sound for the event and returns at once, without waiting for its end.
    void play(const char *eventId, const QString &description);

signals:
    // Canberra could not take the sound, and the beep sounded instead.
    void fellBack();

private:
    void open();
    void close();

    ca_context *m_context = nullptr;
};
