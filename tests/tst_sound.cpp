#include "EventSound.h"
#include "StreamWatch.h"
#include "WindowDriver.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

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
    w.random.draws = draws;
    for (qsizetype i = 0; i < draws.size(); ++i)
        w.click("cmdSpin");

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
    w.random.draws = QList<int>(10, 0) << 7;
    for (int i = 0; i < 10; ++i)
        w.click("cmdSpin");
    QCOMPARE(w.caption("lblWins"), u"Wins: 10"_s);

    w.click("cmdSpin");
    QCOMPARE(w.caption("Label1"), u"7"_s);
    QCOMPARE(w.caption("lblSpins"), u"Spins: 11"_s);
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
        QCOMPARE(fellBack.size(), 2);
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
    w.random.draws = {0};
    w.click("cmdSpin");
    QVERIFY(w.child("Image1")->isVisible());
    QCOMPARE(watch.streams(), 0);
    QCOMPARE(fellBack.size(), 0);
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
