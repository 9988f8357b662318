#include "EventSound.h"
#include "Layout.h"
#include "StreamWatch.h"
#include "WindowDriver.h"

#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;
using Layout::Button;
using Layout::Picture;

// Runs as a native Wayland client of a headless Weston of its own, beside a sound server of its
// own (tests/with-servers.sh). That compositor has no seat: it gives no input
// and never activates a window, so the test drives the widgets in-process.
class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aGameRunsFromTheFirstClickToEnd();
    void whateverTheCompositorDoesTheGameGoesOn_data();
    void whateverTheCompositorDoesTheGameGoesOn();
};

void WaylandTest::initTestCase()
{
    // As main() sets the program up, in English.
    setUpApplication(*qApp, QLocale(QLocale::English));
    QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
}

// The window appears at its size with its nineteen controls, takes an entry, spins, sounds a
// match on the sound server and ends with the program's success.
void WaylandTest::aGameRunsFromTheFirstClickToEnd()
{
    StreamWatch watch;
    // Shown but never active: this compositor activates nothing.
    GameWindow w;
    Form1 &form = w.form;
    QSignalSpy fellBack(form.findChild<EventSound *>(), &EventSound::fellBack);
    QSignalSpy handled(form.findChild<EventSound *>(), &EventSound::handled);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), Layout::ClientSize);
    QCOMPARE(form.windowHandle()->size(), Layout::ClientSize);
    QCOMPARE(form.grab().size(), Layout::ClientSize);
    QCOMPARE(controlsOf(form).size(), qsizetype(std::size(Layout::Controls)));

    w.click(Button::cmdEnterNumber);
    const Prompt asked = answerPrompt(u"7"_s);
    QCOMPARE(asked.title, u"Tolvane"_s);
    QCOMPARE(w.caption(Field::lblNumberEntered), u"7"_s);

    w.random.draws = {5, 7};
    w.click(Button::cmdSpin);
    QCOMPARE(w.caption(Field::Label1), u"5"_s);
    QCOMPARE(w.caption(Field::lblSpins), u"Spins: 1"_s);
    QCOMPARE(w.caption(Field::lblAmountLeft), u"-1"_s);
    QCOMPARE(watch.streams(), 0);

    w.click(Button::cmdSpin);
    QCOMPARE(w.caption(Field::Label1), u"7"_s);
    QCOMPARE(w.caption(Field::lblWins), u"Wins: 1"_s);
    QVERIFY(w.control(Picture::Image1)->isVisible());
    // The sound is dealt with on a thread of its own; long enough for that under valgrind.
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, 20'000);
    QCOMPARE(watch.streams(), 1);
    QCOMPARE(fellBack.size(), 0);

    QTimer::singleShot(0, &form, [&w] { w.click(Button::cmdEnd); });
    QTimer::singleShot(5000, &w.form, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form.isVisible());
}

void WaylandTest::whateverTheCompositorDoesTheGameGoesOn_data()
{
    QTest::addColumn<QString>("target"); // the window, or the dialog that a click opens
    QTest::addColumn<Qt::WindowState>("state");

    // A protocol error ends the program when it arrives; the rows that follow each take a
    // round trip with the compositor, which would bring it.
    for (const char *target : {"warning", "prompt", "window"}) {
        QTest::addRow("%s maximized", target) << QString::fromLatin1(target) << Qt::WindowMaximized;
        QTest::addRow("%s full screen", target)
            << QString::fromLatin1(target) << Qt::WindowFullScreen;
        QTest::addRow("%s minimized", target) << QString::fromLatin1(target) << Qt::WindowMinimized;
    }
}

// Whatever the compositor is asked to do with the window, a prompt or a warning, the game goes on
// with its record whole and its controls in their places.
void WaylandTest::whateverTheCompositorDoesTheGameGoesOn()
{
    QFETCH(QString, target);
    QFETCH(Qt::WindowState, state);

    GameWindow w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.random.draws = {5};
    w.click(Button::cmdSpin);
    const QRect spin = w.control(Button::cmdSpin)->geometry();

    QWidget *shown = &w.form;
    if (target != u"window") {
        w.click(Button::cmdAmount);
        if (target == u"warning")
            answerPrompt(u"many"_s);
        shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    const QSize before = shown->size();
    shown->setWindowState(state);
    // A maximized or full-screen window takes the size the compositor gives it; a message box
    // keeps its own, as Qt fixes it.
    if (state != Qt::WindowMinimized && target != u"warning")
        QTRY_VERIFY(shown->size() != before);
    shown->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(shown->size(), before);

    if (target == u"prompt")
        answerPrompt(u"20"_s);
    else if (target == u"warning")
        acknowledgeWarning();
    w.random.draws = {3};
    w.click(Button::cmdSpin);
    QCOMPARE(w.caption(Field::lblSpins), u"Spins: 2"_s);
    QCOMPARE(w.caption(Field::lblAmountLeft), target == u"prompt" ? u"19"_s : u"-2"_s);
    QCOMPARE(w.control(Button::cmdSpin)->geometry(), spin);
}

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"
