// Canberra, loaded on first use, and the desktop's sound settings.
#include "SoundPlayer.h"

#include "Identity.h"

#include <QLibrary>

#include <canberra.h>
// GIO names a member "signals", which Qt's keyword of that name would turn into an access
// specifier.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

// Looked up in the library when first needed, typed by its own header: linked to the program,
// canberra and GIO, and the libraries they bring, would be loaded and relocated at every start.
#define LOOKUP(library, function)                                                                  \
    reinterpret_cast<decltype(&function)>(QLibrary::resolve(QStringLiteral(library), 0, #function))
#define CANBERRA(function) LOOKUP("canberra", function)
#define GIO(function) LOOKUP("gio-2.0", function)

namespace {

struct DesktopSounds
{
    bool enabled = true;
    QByteArray theme = "freedesktop";
};

// Whether the player wants event sounds, and from which theme, where the desktop keeps that in
// GSettings, as GNOME does, and the other desktops that GTK applications follow too. GSettings'
// store may be a service on the session bus, which may be slow to answer.
DesktopSounds desktopSounds()
{
    const auto defaultSource = GIO(g_settings_schema_source_get_default);
    const auto lookup = GIO(g_settings_schema_source_lookup);
    const auto hasKey = GIO(g_settings_schema_has_key);
    const auto settingsFor = GIO(g_settings_new_full);
    const auto boolean = GIO(g_settings_get_boolean);
    const auto string = GIO(g_settings_get_string);
    const auto freeString = GIO(g_free);
    const auto unrefSettings = GIO(g_object_unref);
    const auto unrefSchema = GIO(g_settings_schema_unref);
    DesktopSounds sounds;
    if (!defaultSource || !lookup || !hasKey || !settingsFor || !boolean || !string ||
        !freeString || !unrefSettings || !unrefSchema)
        return sounds;
    GSettingsSchemaSource *source = defaultSource();
    GSettingsSchema *schema = source ? lookup(source, "org.gnome.desktop.sound", TRUE) : nullptr;
    if (!schema)
        return sounds;
    if (hasKey(schema, "event-sounds") && hasKey(schema, "theme-name")) {
        GSettings *settings = settingsFor(schema, nullptr, nullptr);
        sounds.enabled = boolean(settings, "event-sounds");
        gchar *theme = string(settings, "theme-name");
        if (theme && *theme)
            sounds.theme = theme;
        freeString(theme);
        unrefSettings(settings);
    }
    unrefSchema(schema);
    return sounds;
}

} // namespace

void SoundPlayer::play(const QByteArray &eventId, const QString &description)
{
    // Switched off means silence, not the beep.
    const DesktopSounds desktop = desktopSounds();
    if (desktop.enabled && !start(eventId, description, desktop.theme))
        emit fellBack();
    emit handled();
}

void SoundPlayer::close()
{
    if (m_context)
        CANBERRA(ca_context_destroy)(m_context);
    m_context = nullptr;
}

bool SoundPlayer::start(const QByteArray &eventId, const QString &description,
                        const QByteArray &theme)
{
    const auto play = [&] {
        return CANBERRA(ca_context_play)(
                   m_context, 0, CA_PROP_EVENT_ID, eventId.constData(), CA_PROP_EVENT_DESCRIPTION,
                   description.toUtf8().constData(), CA_PROP_CANBERRA_XDG_THEME_NAME,
                   theme.constData(), nullptr) == CA_SUCCESS;
    };
    const bool connectedBefore = m_context;
    if (!m_context && !open())
        return false;
    if (play())
        return true;
    // A sound server that went away since the last sound leaves the context of no use; it may
    // be back, restarted, so this sound tries once more on a fresh connection.
    close();
    return connectedBefore && open() && play();
}

bool SoundPlayer::open()
{
    const auto create = CANBERRA(ca_context_create);
    const auto changeProps = CANBERRA(ca_context_change_props);
    const auto connectToServer = CANBERRA(ca_context_open);
    if (!create || !changeProps || !connectToServer || create(&m_context) != CA_SUCCESS)
        return false;
    // The sound server shows the game by these in its list of streams.
    if (changeProps(m_context, CA_PROP_APPLICATION_NAME, Identity::Name, CA_PROP_APPLICATION_ID,
                    Identity::AppId, CA_PROP_APPLICATION_ICON_NAME, Identity::AppId,
                    nullptr) != CA_SUCCESS ||
        connectToServer(m_context) != CA_SUCCESS) {
        close();
        return false;
    }
    return true;
}
