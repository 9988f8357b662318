#include "EventSound.h"
#include "StreamWatch.h"
#include "WindowDriver.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

// GIO names a member "signals", which Qt's keyword of that name would turn into an access
// specifier.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")
// XKB's header names members "explicit", which C++ keeps for itself.
#define explicit explicitMember
#include <xcb/xkb.h>
#undef explicit

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Layout::Button;
using Layout::Picture;

// The game's sound is dealt with on a thread of its own: long enough for that under valgrind.
constexpr int SoundTimeout = 20'000;

// Runs beside a sound server of its own (tests/with-servers.sh --sound) and counts what reaches it.
class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyAMatchPlaysTheBell_data();
    void onlyAMatchPlaysTheBell();
    void tenQuickMatchesAllPlayAndTheWindowGoesOn();
    void withoutASoundServerAMatchStillShowsItsCoinsAndBeeps();
    void eventSoundsSwitchedOffOnTheDesktopStaySilent();
    void aSoundServerThatNeverAnswersHoldsUpNeitherTheWindowNorItsClosing();
    void withoutASoundServerEachMatchRingsTheXServersBell();
    void switchingEventSoundsOnTheDesktopAppliesFromTheNextMatch();
    void aMatchPlaysTheBellOfTheDesktopsSoundTheme();
    void aSoundServerRestartedMidGamePlaysTheMatchesAfter();
};

// The game's sound reaches the sound server at this address, and no other: no sound card of the
// machine may answer instead. Canberra reads these when it connects.
class SoundServerAt
{
public:
    explicit SoundServerAt(const QByteArray &path)
    {
        qputenv("PULSE_SERVER", "unix:" + path);
        qputenv("CANBERRA_DRIVER", "pulse");
    }
    ~SoundServerAt()
    {
        qunsetenv("PULSE_SERVER");
        qunsetenv("CANBERRA_DRIVER");
    }
    SoundServerAt(const SoundServerAt &) = delete;
    SoundServerAt &operator=(const SoundServerAt &) = delete;
};

// A PulseAudio of the test's own into a null sink, which the test stops and starts again at the
// same address.
class OwnSoundServer
{
public:
    OwnSoundServer()
    {
        QFile config(m_folder.filePath(u"server.pa"_s));
        if (!config.open(QIODevice::WriteOnly))
            qFatal("cannot write the sound server's set-up");
        config.write("load-module module-null-sink sink_name=null\nset-default-sink null\n"
                     "load-module module-native-protocol-unix socket=" +
                     address() + '\n');
        config.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_folder.path());
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start();
    }
    ~OwnSoundServer() { stop(); }
    OwnSoundServer(const OwnSoundServer &) = delete;
    OwnSoundServer &operator=(const OwnSoundServer &) = delete;

    QByteArray address() const { return QFile::encodeName(m_folder.filePath(u"native"_s)); }
    void restart()
    {
        stop();
        start();
    }

private:
    void start()
    {
        m_server.start(u"pulseaudio"_s,
                       {u"-n"_s, u"-F"_s, m_folder.filePath(u"server.pa"_s), u"--daemonize=no"_s,
                        u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s, u"--log-target=stderr"_s,
                        u"--log-level=error"_s});
        const auto answers = [this] {
            QProcess pactl;
            pactl.start(u"pactl"_s,
                        {u"--server=unix:"_s + QFile::decodeName(address()), u"info"_s});
            return pactl.waitForFinished() && pactl.exitCode() == 0;
        };
        if (!QTest::qWaitFor(answers, 20'000))
            qFatal("the test's own sound server did not start");
    }
    void stop()
    {
        m_server.terminate();
        if (!m_server.waitForFinished())
            qFatal("the test's own sound server did not stop");
    }

    const QTemporaryDir m_folder;
    QProcess m_server;
};

// The desktop's sound settings, changed as the desktop changes them, and back to their defaults
// at the end.
class DesktopSoundSettings
{
public:
    DesktopSoundSettings() = default;
    ~DesktopSoundSettings()
    {
        g_settings_reset(m_settings, "event-sounds");
        g_settings_reset(m_settings, "theme-name");
        g_object_unref(m_settings);
    }
    DesktopSoundSettings(const DesktopSoundSettings &) = delete;
    DesktopSoundSettings &operator=(const DesktopSoundSettings &) = delete;

    void switchEventSounds(bool on) { g_settings_set_boolean(m_settings, "event-sounds", on); }
    void chooseTheme(const char *name) { g_settings_set_string(m_settings, "theme-name", name); }

private:
    GSettings *m_settings = g_settings_new("org.gnome.desktop.sound");
};

// Counts the X server's bells, as its keyboard extension tells any client that asks.
class BellWatch
{
public:
    BellWatch()
    {
        const xcb_query_extension_reply_t *extension =
            xcb_get_extension_data(m_connection, &xcb_xkb_id);
        if (!extension || !extension->present)
            qFatal("the X server has no keyboard extension");
        m_firstEvent = extension->first_event;
        free(xcb_xkb_use_extension_reply(m_connection, xcb_xkb_use_extension(m_connection, 1, 0),
                                         nullptr));
        // Checked, so that the server has taken it before the watch starts.
        const xcb_void_cookie_t selected = xcb_xkb_select_events_checked(
            m_connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0,
            XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0, 0, nullptr);
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, selected)) {
            free(error);
            qFatal("the X server does not report its bell");
        }
    }
    ~BellWatch() { xcb_disconnect(m_connection); }
    BellWatch(const BellWatch &) = delete;
    BellWatch &operator=(const BellWatch &) = delete;

    int bells()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == m_firstEvent &&
                reinterpret_cast<xcb_xkb_bell_notify_event_t *>(event)->xkbType ==
                    XCB_XKB_BELL_NOTIFY)
                ++m_bells;
            free(event);
        }
        return m_bells;
    }

private:
    xcb_connection_t *m_connection = xcb_connect(nullptr, nullptr);
    uint8_t m_firstEvent = 0;
    int m_bells = 0;
};

// Writes a WAV file of silence that plays for the given seconds.
void writeSilence(const QString &path, quint32 seconds)
{
    constexpr quint32 rate = 8000; // one byte a sample
    const quint32 size = rate * seconds;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + size);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << size;
    const QByteArray silence(size, char(0x80));
    out.writeRawData(silence.constData(), int(silence.size()));
}

// A sound server's socket that takes connections and never answers, as a hung server does.
class SilentServer
{
public:
    explicit SilentServer(const QByteArray &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        if (::bind(m_listening, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(m_listening, 8) != 0)
            qFatal("cannot listen at %s", path.constData());
    }
    ~SilentServer()
    {
        if (m_connection >= 0)
            ::close(m_connection);
        ::close(m_listening);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    // Takes the first connection, waiting for it up to 10 s.
    bool accept()
    {
        pollfd waiting{m_listening, POLLIN, 0};
        if (::poll(&waiting, 1, 10'000) != 1)
            return false;
        m_connection = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
        return m_connection >= 0;
    }
    // Whether the client still holds the connection it made.
    bool connected() const
    {
        pollfd closed{m_connection, POLLRDHUP, 0};
        return ::poll(&closed, 1, 0) == 0;
    }

private:
    int m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_connection = -1;
};

// Counts the paint events that reach a widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

void SoundTest::initTestCase()
{
    // As main() sets the program up, in English.
    setUpApplication(*qApp, QLocale(QLocale::English));
    // The desktop's settings in this process only, unless a test run picks another store.
    if (qEnvironmentVariableIsEmpty("GSETTINGS_BACKEND"))
        qputenv("GSETTINGS_BACKEND", "memory");
}

void SoundTest::onlyAMatchPlaysTheBell_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("streams");
    QTest::addColumn<bool>("coins");

    // Right after the start the player's number is 0.
    QTest::newRow("match") << QList<int>{0} << 1 << true;
    QTest::newRow("miss") << QList<int>{5} << 0 << false;
    QTest::newRow("miss, match") << QList<int>{5, 0} << 1 << true;
    QTest::newRow("match, miss, miss") << QList<int>{0, 5, 999} << 1 << false;
}

// Each match sends the sound server exactly one stream, named for the game; a miss sends none.
void SoundTest::onlyAMatchPlaysTheBell()
{
    QFETCH(QList<int>, draws);

    StreamWatch watch;
    ShownWindow w;
    QSignalSpy fellBack(w.form.findChild<EventSound *>(), &EventSound::fellBack);
    QSignalSpy handled(w.form.findChild<EventSound *>(), &EventSound::handled);
    w.random.draws = draws;
    for (qsizetype i = 0; i < draws.size(); ++i)
        w.click(Button::cmdSpin);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), draws.count(0), SoundTimeout);

    QTEST(watch.streams(), "streams");
    QTEST(w.control(Picture::Image1)->isVisible(), "coins");
    QCOMPARE(fellBack.size(), 0);
    QFETCH(int, streams);
    if (streams > 0) {
        const QString clients = StreamWatch::clients();
        QVERIFY2(clients.contains(uR"(application.name = "Tolvane")"_s), qPrintable(clients));
        QVERIFY2(clients.contains(uR"(application.id = "io.github.tolvane.game")"_s),
                 qPrintable(clients));
        // The volume mixer shows the game by its icon.
        QVERIFY2(clients.contains(uR"(application.icon_name = "io.github.tolvane.game")"_s),
                 qPrintable(clients));
    }
}

// Matches in quick succession each play, none waits for the one before, and the window goes on.
void SoundTest::tenQuickMatchesAllPlayAndTheWindowGoesOn()
{
    StreamWatch watch;
    ShownWindow w;
    QSignalSpy fellBack(w.form.findChild<EventSound *>(), &EventSound::fellBack);
    QSignalSpy handled(w.form.findChild<EventSound *>(), &EventSound::handled);
    w.random.draws = QList<int>(10, 0) << 7;
    for (int i = 0; i < 10; ++i)
        w.click(Button::cmdSpin);
    QCOMPARE(w.caption(Field::lblWins), u"Wins: 10"_s);

    w.click(Button::cmdSpin);
    QCOMPARE(w.caption(Field::Label1), u"7"_s);
    QCOMPARE(w.caption(Field::lblSpins), u"Spins: 11"_s);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 10, SoundTimeout);
    QCOMPARE(watch.streams(), 10);
    QCOMPARE(fellBack.size(), 0);
}

// With no sound server to answer, a match is still a match, and the toolkit's beep stands in.
void SoundTest::withoutASoundServerAMatchStillShowsItsCoinsAndBeeps()
{
    StreamWatch watch;
    {
        // A server address where none listens.
        const QTemporaryDir nowhere;
        const SoundServerAt reach(QFile::encodeName(nowhere.filePath(u"native"_s)));
        ShownWindow w;
        auto *sound = w.form.findChild<EventSound *>();
        QSignalSpy fellBack(sound, &EventSound::fellBack);
        // The beep, and the signal, belong to the window's thread.
        QList<QThread *> threads;
        QObject::connect(
            sound, &EventSound::fellBack, sound,
            [&threads] { threads << QThread::currentThread(); }, Qt::DirectConnection);
        w.random.draws = {0, 0};
        w.click(Button::cmdSpin);
        w.click(Button::cmdSpin);

        QVERIFY(w.control(Picture::Image1)->isVisible());
        QCOMPARE(w.caption(Field::lblWins), u"Wins: 2"_s);
        QCOMPARE(w.caption(Field::lblAmountLeft), u"998"_s);
        QTRY_COMPARE_WITH_TIMEOUT(fellBack.size(), 2, SoundTimeout);
        QCOMPARE(threads, QList<QThread *>(2, w.form.thread()));
    }
    QCOMPARE(watch.streams(), 0);
}

// A player who switched event sounds off on the desktop hears nothing on a match, not even the
// beep; the coins still show.
void SoundTest::eventSoundsSwitchedOffOnTheDesktopStaySilent()
{
    // GSettings picks its store once a process, so this runs in one of its own.
    if (qgetenv("GSETTINGS_BACKEND") != "keyfile")
        QSKIP("runs alone, on GSettings' keyfile store (ctest: tst_sound_switched_off)");
    const QString settings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        u"/glib-2.0/settings"_s;
    QVERIFY(QDir().mkpath(settings));
    QFile keyfile(settings + u"/keyfile"_s);
    QVERIFY(keyfile.open(QIODevice::WriteOnly));
    keyfile.write("[org/gnome/desktop/sound]\nevent-sounds=false\n");
    keyfile.close();

    StreamWatch watch;
    ShownWindow w;
    QSignalSpy fellBack(w.form.findChild<EventSound *>(), &EventSound::fellBack);
    QSignalSpy handled(w.form.findChild<EventSound *>(), &EventSound::handled);
    w.random.draws = {0};
    w.click(Button::cmdSpin);
    QVERIFY(w.control(Picture::Image1)->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, SoundTimeout);
    QCOMPARE(watch.streams(), 0);
    QCOMPARE(fellBack.size(), 0);
}

// A sound server that takes the connection and never answers (hung, or a stale address) holds up
// neither the window nor its closing: a match is painted and further spins count while canberra
// still waits for the server.
void SoundTest::aSoundServerThatNeverAnswersHoldsUpNeitherTheWindowNorItsClosing()
{
    const QTemporaryDir folder;
    const QByteArray address = QFile::encodeName(folder.filePath(u"native"_s));
    SilentServer server(address);
    const SoundServerAt reach(address);
    QElapsedTimer closing;
    {
        ShownWindow w;
        QSignalSpy fellBack(w.form.findChild<EventSound *>(), &EventSound::fellBack);
        const PaintCount number(w.control(Field::Label1));
        const PaintCount coins(w.control(Picture::Image1));
        w.random.draws = {0, 5, 6};
        w.click(Button::cmdSpin);
        QVERIFY(server.accept());
        QTRY_VERIFY(number.count > 0 && coins.count > 0);

        const int paintedBefore = number.count;
        w.click(Button::cmdSpin);
        w.click(Button::cmdSpin);
        QCOMPARE(w.caption(Field::Label1), u"6"_s);
        QCOMPARE(w.caption(Field::lblSpins), u"Spins: 3"_s);
        QTRY_VERIFY(number.count > paintedBefore);
        // All of that while canberra still waits for the server.
        QVERIFY(server.connected());
        QCOMPARE(fellBack.size(), 0);
        closing.start();
    }
    // Canberra waits some 30 s for an answer before it gives up.
    QVERIFY2(closing.elapsed() < 10'000, qPrintable(QString::number(closing.elapsed())));
}

// Without a sound server the toolkit's beep stands in for each match, which on X11 rings the X
// server's bell.
void SoundTest::withoutASoundServerEachMatchRingsTheXServersBell()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("the beep is seen on X11 only (ctest: tst_sound_x11)");
    BellWatch watch;
    const QTemporaryDir nowhere;
    const SoundServerAt reach(QFile::encodeName(nowhere.filePath(u"native"_s)));
    ShownWindow w;
    w.random.draws = {0, 5, 0};
    for (int i = 0; i < 3; ++i)
        w.click(Button::cmdSpin);
    QTRY_COMPARE_WITH_TIMEOUT(watch.bells(), 2, SoundTimeout);
}

// The desktop's switch for event sounds applies from the next match on, either way, without a
// restart of the game.
void SoundTest::switchingEventSoundsOnTheDesktopAppliesFromTheNextMatch()
{
    DesktopSoundSettings desktop;
    StreamWatch watch;
    ShownWindow w;
    QSignalSpy fellBack(w.form.findChild<EventSound *>(), &EventSound::fellBack);
    QSignalSpy handled(w.form.findChild<EventSound *>(), &EventSound::handled);
    w.random.draws = {0, 0, 0};
    w.click(Button::cmdSpin);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, SoundTimeout);
    QCOMPARE(watch.streams(), 1);

    desktop.switchEventSounds(false);
    w.click(Button::cmdSpin);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 2, SoundTimeout);
    QCOMPARE(watch.streams(), 1);

    desktop.switchEventSounds(true);
    w.click(Button::cmdSpin);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 3, SoundTimeout);
    QCOMPARE(watch.streams(), 2);
    QCOMPARE(fellBack.size(), 0);
}

// A match plays the bell of the desktop's sound theme, which canberra finds among the data
// folders; the sound server shows the file and the event while the sound plays.
void SoundTest::aMatchPlaysTheBellOfTheDesktopsSoundTheme()
{
    const QTemporaryDir data;
    const QString theme = data.filePath(u"sounds/tolvane-test"_s);
    QVERIFY(QDir().mkpath(theme + u"/stereo"_s));
    QFile index(theme + u"/index.theme"_s);
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Sound Theme]\nName=Tolvane test\nDirectories=stereo\n\n"
                "[stereo]\nOutputProfile=stereo\n");
    index.close();
    // Long enough to be playing still when the server is asked.
    writeSilence(theme + u"/stereo/bell.wav"_s, 60);
    const bool dataFoldersSet = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
    const QByteArray dataFolders = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()) + ":/usr/local/share:/usr/share");
    const auto restore = qScopeGuard([&] {
        if (dataFoldersSet)
            qputenv("XDG_DATA_DIRS", dataFolders);
        else
            qunsetenv("XDG_DATA_DIRS");
    });
    DesktopSoundSettings desktop;
    desktop.chooseTheme("tolvane-test");

    StreamWatch watch;
    ShownWindow w;
    QSignalSpy handled(w.form.findChild<EventSound *>(), &EventSound::handled);
    w.random.draws = {0};
    w.click(Button::cmdSpin);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, SoundTimeout);
    QCOMPARE(watch.streams(), 1);
    const QString playing = StreamWatch::playing();
    QVERIFY2(playing.contains(uR"(event.id = "bell")"_s), qPrintable(playing));
    QVERIFY2(playing.contains(uR"(media.filename = "%1/stereo/bell.wav")"_s.arg(theme)),
             qPrintable(playing));
}

// After the sound server restarts mid-game, the matches play on it again, the first one too.
void SoundTest::aSoundServerRestartedMidGamePlaysTheMatchesAfter()
{
    OwnSoundServer server;
    const SoundServerAt reach(server.address());
    ShownWindow w;
    QSignalSpy fellBack(w.form.findChild<EventSound *>(), &EventSound::fellBack);
    QSignalSpy handled(w.form.findChild<EventSound *>(), &EventSound::handled);
    w.random.draws = {0, 0, 0};
    {
        StreamWatch watch;
        w.click(Button::cmdSpin);
        QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, SoundTimeout);
        QCOMPARE(watch.streams(), 1);
    }

    server.restart();
    StreamWatch watch;
    w.click(Button::cmdSpin);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 2, SoundTimeout);
    QCOMPARE(watch.streams(), 1);
    w.click(Button::cmdSpin);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 3, SoundTimeout);
    QCOMPARE(watch.streams(), 2);
    QCOMPARE(fellBack.size(), 0);
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
