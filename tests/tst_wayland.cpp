#include "EventSound.h"
#include "StreamWatch.h"
#include "WindowDriver.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

// Runs as a native Wayland client of a headless Weston (tests/with-weston.sh), beside a sound
// server of its own (tests/with-sound-server.sh). That compositor has no seat: it gives no input
// and never activates a window, so the test drives the widgets in-process.
class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aGameRunsFromTheFirstClickToEnd();
};

void WaylandTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
}

// The window appears at its size with its nineteen controls, takes an entry, spins, sounds a
// match on the sound server and ends with the program's success.
void WaylandTest::aGameRunsFromTheFirstClickToEnd()
{
    StreamWatch watch;
    ScriptedRandom random;
    Form1 form(random, QLocale::c());
    QSignalSpy fellBack(form.findChild<EventSound *>(), &EventSound::fellBack);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(707, 602));
    QCOMPARE(form.windowHandle()->size(), QSize(707, 602));
    QCOMPARE(form.grab().size(), QSize(707, 602));
    QCOMPARE(form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 19);
    const auto child = [&form](const char *name) {
        return form.findChild<QWidget *>(QString::fromLatin1(name));
    };
    const auto caption = [&form](const char *name) {
        return form.findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    const auto click = [&form](const char *name) {
        QTest::mouseClick(form.findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
    };

    Prompt asked;
    answerPrompt(&asked, u"7"_s);
    click("cmdEnterNumber");
    QCOMPARE(asked.title, u"Tolvane"_s);
    QCOMPARE(caption("lblNumberEntered"), u"7"_s);

    random.draws = {5, 7};
    click("cmdSpin");
    QCOMPARE(caption("Label1"), u"5"_s);
    QCOMPARE(caption("lblSpins"), u"Spins: 1"_s);
    QCOMPARE(caption("lblAmountLeft"), u"-1"_s);
    QCOMPARE(watch.streams(), 0);

    click("cmdSpin");
    QCOMPARE(caption("Label1"), u"7"_s);
    QCOMPARE(caption("lblWins"), u"Wins: 1"_s);
    QVERIFY(child("Image1")->isVisible());
    QCOMPARE(watch.streams(), 1);
    QCOMPARE(fellBack.size(), 0);

    QTimer::singleShot(0, &form, [&click] { click("cmdEnd"); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"
