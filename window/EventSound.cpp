// The match's sound on a thread of its own, with the toolkit's beep to fall back on.
#include "EventSound.h"

#include "SoundPlayer.h"

#include <QApplication>
#include <QThread>

// The thread that canberra plays on, and the player that lives there.
struct SoundWorker
{
    QThread thread;
    SoundPlayer player;
    // The next of the workers let go (see below).
    SoundWorker *next = nullptr;
};

namespace {

// Workers still held by a sound server when their window closed: the process's exit ends them.
// Listed here, never freed, they stay reachable to the leak checkers.
constinit SoundWorker *letGo = nullptr;

} // namespace

EventSound::EventSound(QObject *parent) : QObject(parent) {}

EventSound::~EventSound()
{
    if (!m_worker)
        return;
    m_worker->thread.quit();
    // Canberra waits some 30 s for a sound server that takes the connection and never answers;
    // the window closes without waiting for that.
    if (m_worker->thread.wait(QDeadlineTimer(2000))) {
        delete m_worker;
        return;
    }
    m_worker->next = letGo;
    letGo = m_worker;
}

void EventSound::play(const char *eventId, const QString &description)
{
    if (!m_worker) {
        m_worker = new SoundWorker;
        SoundPlayer &player = m_worker->player;
        player.moveToThread(&m_worker->thread);
        // Canberra is let go on its own thread, as the thread ends.
        connect(&m_worker->thread, &QThread::finished, &player, &SoundPlayer::close);
        connect(&player, &SoundPlayer::fellBack, this, &EventSound::beepInstead);
        connect(&player, &SoundPlayer::handled, this, &EventSound::handled);
        m_worker->thread.start();
    }
    QMetaObject::invokeMethod(
        &m_worker->player,
        [player = &m_worker->player, eventId = QByteArray(eventId), description] {
            player->play(eventId, description);
        },
        Qt::QueuedConnection);
}

// The toolkit's beep belongs to the window's thread.
void EventSound::beepInstead()
{
    QApplication::beep();
    emit fellBack();
}
