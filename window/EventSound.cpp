#include "EventSound.h"

#include <QApplication>
#include <QLibrary>

#include <canberra.h>

using namespace Qt::StringLiterals;

// Looked up in libcanberra.so.0 when first needed: linked to the program, the library and its
// own five would be loaded and relocated at every start.
#define CANBERRA(function)                                                                         \
    reinterpret_cast<decltype(&function)>(QLibrary::resolve(u"canberra"_s, 0, #function))

EventSound::EventSound(QObject *parent) : QObject(parent) {}

EventSound::~EventSound()
{
    close();
}

void EventSound::play(const char *eventId, const QString &description)
{
    if (!m_context)
        open();
    const auto play = CANBERRA(ca_context_play);
    if (m_context && play(m_context, 0, CA_PROP_EVENT_ID, eventId, CA_PROP_EVENT_DESCRIPTION,
                          description.toUtf8().constData(), nullptr) == CA_SUCCESS)
        return;
    // A sound server that went away leaves the context of no use: the next sound tries afresh.
    close();
    QApplication::beep();
    emit fellBack();
}

void EventSound::open()
{
    const auto create = CANBERRA(ca_context_create);
    const auto changeProps = CANBERRA(ca_context_change_props);
    const auto connectToServer = CANBERRA(ca_context_open);
    if (!create || !changeProps || !connectToServer || create(&m_context) != CA_SUCCESS)
        return;
    // The sound server shows the game by these in its list of streams.
    if (changeProps(m_context, CA_PROP_APPLICATION_NAME, "Tolvane", CA_PROP_APPLICATION_ID,
                    "io.github.tolvane.game", CA_PROP_APPLICATION_ICON_NAME,
                    "io.github.tolvane.game", nullptr) != CA_SUCCESS ||
        connectToServer(m_context) != CA_SUCCESS)
        close();
}

void EventSound::close()
{
    if (m_context)
        CANBERRA(ca_context_destroy)(m_context);
    m_context = nullptr;
}
