#include "EventSound.h"
#include "StreamWatch.h"
#include "WindowDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The game's sound is dealt with on a thread of its own: long enough for that under valgrind.
constexpr int SoundTimeout = 20'000;

// Runs beside a sound server of its own (tests/with-sound-server.sh) and counts what reaches it.
class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyAMatchPlaysTheBell_data();
    void onlyAMatchPlaysTheBell();
    void tenQuickMatchesAllPlayAndTheWindowGoesOn();
    void withoutASoundServerAMatchStillShowsItsCoinsAndBeeps();
    void eventSoundsSwitchedOffOnTheDesktopStaySilent();
    void aSoundServerThatNeverAnswersHoldsUpNeitherTheWindowNorItsClosing();
};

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
        w.click("cmdSpin");
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), draws.count(0), SoundTimeout);

    QTEST(watch.streams(), "streams");
    QTEST(w.child("Image1")->isVisible(), "coins");
    QCOMPARE(fellBack.size(), 0);
    QFETCH(int, streams);
    if (streams > 0) {
        const QString clients = StreamWatch::clients();
        QVERIFY2(clients.contains(uR"(application.name = "Tolvane")"_s), qPrintable(clients));
        QVERIFY2(clients.contains(uR"(application.id = "io.github.tolvane.game")"_s),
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
        w.click("cmdSpin");
    QCOMPARE(w.caption("lblWins"), u"Wins: 10"_s);

    w.click("cmdSpin");
    QCOMPARE(w.caption("Label1"), u"7"_s);
    QCOMPARE(w.caption("lblSpins"), u"Spins: 11"_s);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 10, SoundTimeout);
    QCOMPARE(watch.streams(), 10);
    QCOMPARE(fellBack.size(), 0);
}

// With no sound server to answer, a match is still a match, and the toolkit's beep stands in.
void SoundTest::withoutASoundServerAMatchStillShowsItsCoinsAndBeeps()
{
    StreamWatch watch;
    {
        // A server address where none listens; and no sound card of the machine may answer
        // instead. The game's sound reads these when it first connects.
        const QTemporaryDir nowhere;
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(nowhere.filePath(u"native"_s)));
        qputenv("CANBERRA_DRIVER", "pulse");
        const auto restore = qScopeGuard([] {
            qunsetenv("PULSE_SERVER");
            qunsetenv("CANBERRA_DRIVER");
        });
        ShownWindow w;
        QSignalSpy fellBack(w.form.findChild<EventSound *>(), &EventSound::fellBack);
        w.random.draws = {0, 0};
        w.click("cmdSpin");
        w.click("cmdSpin");

        QVERIFY(w.child("Image1")->isVisible());
        QCOMPARE(w.caption("lblWins"), u"Wins: 2"_s);
        QCOMPARE(w.caption("lblAmountLeft"), u"998"_s);
        QTRY_COMPARE_WITH_TIMEOUT(fellBack.size(), 2, SoundTimeout);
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
    w.click("cmdSpin");
    QVERIFY(w.child("Image1")->isVisible());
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
    qputenv("PULSE_SERVER", "unix:" + address);
    qputenv("CANBERRA_DRIVER", "pulse");
    const auto restore = qScopeGuard([] {
        qunsetenv("PULSE_SERVER");
        qunsetenv("CANBERRA_DRIVER");
    });
    QElapsedTimer closing;
    {
        ShownWindow w;
        QSignalSpy fellBack(w.form.findChild<EventSound *>(), &EventSound::fellBack);
        const PaintCount number(w.child("Label1"));
        const PaintCount coins(w.child("Image1"));
        w.random.draws = {0, 5, 6};
        w.click("cmdSpin");
        QVERIFY(server.accept());
        QTRY_VERIFY(number.count > 0 && coins.count > 0);

        w.click("cmdSpin");
        w.click("cmdSpin");
        QCOMPARE(w.caption("Label1"), u"6"_s);
        QCOMPARE(w.caption("lblSpins"), u"Spins: 3"_s);
        QTRY_VERIFY(number.count > 1);
        // All of that while canberra still waits for the server.
        QVERIFY(server.connected());
        QCOMPARE(fellBack.size(), 0);
        closing.start();
    }
    // Canberra waits some 30 s for an answer before it gives up.
    QVERIFY2(closing.elapsed() < 10'000, qPrintable(QString::number(closing.elapsed())));
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
