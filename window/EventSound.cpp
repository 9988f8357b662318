#include "EventSound.h"

#include <QApplication>
#include <QLibrary>

#include <canberra.h>

using namespace Qt::StringLiterals;

// Looked up in libcanberra.so.0 when first needed: linked to the program, the library and its
// own five would be loaded and relocated at every start.
#define CANBERRA(function)                                                                         \
    reinterpret_cast<decltype(&function)>(QLibrary::resolve(u"canberra"_s, 0, #function))

namespace {

// The few GIO calls that read the desktop's settings, looked up like canberra's when the first
// sound plays; declared here, as the program needs no more of GIO.
template <typename Function> Function gio(const char *name)
{
    return reinterpret_cast<Function>(QLibrary::resolve(u"gio-2.0"_s, 0, name));
}

struct DesktopSounds
{
    bool enabled = true;
    QByteArray theme = "freedesktop";
};

// Whether the player wants event sounds, and from which theme, where the desktop keeps that in
// GSettings, as GNOME does, and the other desktops that GTK applications follow too.
DesktopSounds desktopSounds()
{
    const auto defaultSource = gio<void *(*)()>("g_settings_schema_source_get_default");
    const auto lookup =
        gio<void *(*)(void *, const char *, int)>("g_settings_schema_source_lookup");
    const auto hasKey = gio<int (*)(void *, const char *)>("g_settings_schema_has_key");
    const auto settingsFor = gio<void *(*)(void *, void *, const char *)>("g_settings_new_full");
    const auto boolean = gio<int (*)(void *, const char *)>("g_settings_get_boolean");
    const auto string = gio<char *(*)(void *, const char *)>("g_settings_get_string");
    const auto freeString = gio<void (*)(void *)>("g_free");
    const auto unrefSettings = gio<void (*)(void *)>("g_object_unref");
    const auto unrefSchema = gio<void (*)(void *)>("g_settings_schema_unref");
    DesktopSounds sounds;
    if (!defaultSource || !lookup || !hasKey || !settingsFor || !boolean || !string ||
        !freeString || !unrefSettings || !unrefSchema)
        return sounds;
    void *source = defaultSource();
    void *schema = source ? lookup(source, "org.gnome.desktop.sound", 1) : nullptr;
    if (!schema)
        return sounds;
    if (hasKey(schema, "event-sounds") && hasKey(schema, "theme-name")) {
        void *settings = settingsFor(schema, nullptr, nullptr);
        sounds.enabled = boolean(settings, "event-sounds");
        char *theme = string(settings, "theme-name");
        if (theme && *theme)
            sounds.theme = theme;
        freeString(theme);
        unrefSettings(settings);
    }
    unrefSchema(schema);
    return sounds;
}

} // namespace

EventSound::EventSound(QObject *parent) : QObject(parent) {}

EventSound::~EventSound()
{
    close();
}

void EventSound::play(const char *eventId, const QString &description)
{
    // Read at every sound, so that a change on the desktop applies at once. Switched off means
    // silence, not the beep.
    const DesktopSounds desktop = desktopSounds();
    if (!desktop.enabled)
        return;
    if (!m_context)
        open();
    const auto play = CANBERRA(ca_context_play);
    if (m_context && play(m_context, 0, CA_PROP_EVENT_ID, eventId, CA_PROP_EVENT_DESCRIPTION,
                          description.toUtf8().constData(), CA_PROP_CANBERRA_XDG_THEME_NAME,
                          desktop.theme.constData(), nullptr) == CA_SUCCESS)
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
