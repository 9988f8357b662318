#include "WindowDriver.h"

#include "CaptionCheck.h"
#include "CaptionFit.h"
#include "CoinPicture.h"
#include "Identity.h"
#include "Layout.h"

#include "NumberCaptions.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTimer>

using namespace Qt::StringLiterals;
using Layout::Button;
using Layout::Picture;

namespace {

// The boxes that show the draw and the player's entries, empty until there is one.
constexpr Field Boxes[] = {Field::Label1, Field::lblNumberEntered, Field::lblAmountEntered,
                           Field::lblAmountLeft};

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsStartWhereTheLayoutPutsThem_data();
    void controlsStartWhereTheLayoutPutsThem();
    void controlsAreCreatedInTheLayoutsOrder();
    void startShowsZeroCountersAndEmptyBoxes();
    void noTwoControlsOverlap();
    void tabRunsThroughTheButtonsFromEnterNumber();
    void accessKeysClickTheirButtons_data();
    void accessKeysClickTheirButtons();
    void everyAccessKeyPressClicksAtOnce();
    void everyPressActionClicksAtOnce();
    void holdingAKeyOnSpinSpinsForEveryRepeat_data();
    void holdingAKeyOnSpinSpinsForEveryRepeat();
    void clickAndAltSBothSpin_data();
    void clickAndAltSBothSpin();
    void enteredNumberShowsAndEnterGoesOnToTheAmount_data();
    void enteredNumberShowsAndEnterGoesOnToTheAmount();
    void cancelledPromptChangesNothing();
    void refusedEntryWarnsAndPlayGoesOn();
    void matchShowsTheCoinsUntilTheNextSpin();
    void resetClearsTheBoxesAndCounters();
    void gameOverMessageWrapsInsideItsBox();
    void coinsPaintGoldInsideTheirBoxOnly();
    void coinsStaySharpAtTheScreensDensity();
    void controlsStayPutWhenTheWindowIsResized();
    void screenReadersHearWhatEachFieldShows_data();
    void screenReadersHearWhatEachFieldShows();
    void everyAnnouncementIsHeardAsItAppears();
    void f2TellsAListenerWhereTheGameStands();
    void f2AfterACancelledOrRefusedEntryTellsWhatTheBoxesShow();
    void endClosesTheWindow();
    void everyCaptionShowsWholeInsideTheWindow_data();
    void everyCaptionShowsWholeInsideTheWindow();
    void fittingEndsWithinHalfAPointBelowTheLargestSizeThatFits_data();
    void fittingEndsWithinHalfAPointBelowTheLargestSizeThatFits();
    void noLabelStartsAPointSmallerThanItWouldShowWhole_data();
    void noLabelStartsAPointSmallerThanItWouldShowWhole();
    void framesOfferOnlyWhatWorks();
    void windowCarriesTheGamesIcon();
    void warningsShowTypedMarkupLiterally();
};

void WindowTest::initTestCase()
{
    // As main() sets the program up, in English.
    setUpApplication(*qApp, QLocale(QLocale::English));
}

void WindowTest::controlsStartWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < std::size(Layout::Controls); ++row)
        QTest::newRow(qPrintable(Layout::name(Layout::Controls[row]))) << int(row);
}

// Every control starts as the layout has it: its kind, place, caption, colours, border, face and
// visibility.
void WindowTest::controlsStartWhereTheLayoutPutsThem()
{
    QFETCH(int, row);
    const Layout::Control &want = Layout::Controls[row];
    const ShownWindow w;
    QWidget *control = w.control(want.role);
    QVERIFY(control);
    QCOMPARE(control->geometry(), Layout::pixels(want.twips));
    QCOMPARE(control->isVisible(), want.shownAtStart);

    const QString caption = QString::fromUtf8(want.caption);
    const QPalette system = QApplication::palette();
    const bool redOnBlack = want.colours == Layout::Colours::RedOnBlack;
    if (Layout::kind(want) == Layout::Kind::Button) {
        auto *button = qobject_cast<QPushButton *>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
        QCOMPARE(button->palette().color(QPalette::Button), system.color(QPalette::Button));
        QCOMPARE(button->palette().color(QPalette::ButtonText), system.color(QPalette::ButtonText));
    } else if (Layout::kind(want) == Layout::Kind::Label) {
        auto *label = qobject_cast<QLabel *>(control);
        QVERIFY(label);
        // The counters' start captions are the game's to write.
        if (!caption.isEmpty())
            QCOMPARE(label->text(), caption);
        QVERIFY(label->autoFillBackground());
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->frameShape() == QFrame::Box && label->lineWidth() == 1, want.border);
        QCOMPARE(label->palette().color(QPalette::Window),
                 redOnBlack ? QColor(Qt::black) : system.color(QPalette::Button));
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 redOnBlack ? QColor(Qt::red) : system.color(QPalette::ButtonText));
    } else {
        QVERIFY(qobject_cast<CoinPicture *>(control));
    }
    if (want.face == Layout::Face::Default) {
        QCOMPARE(control->font(), w.form.font());
    } else {
        const QFont face = Layout::font(want.face, w.form.font());
        QCOMPARE(control->font().families(), face.families());
        QCOMPARE(control->font().pointSizeF(), face.pointSizeF());
        QCOMPARE(control->font().weight(), face.weight());
    }
}

// The nineteen controls are the window's children in the layout's order, and nothing else is but
// the announcer, which no one sees.
void WindowTest::controlsAreCreatedInTheLayoutsOrder()
{
    const ShownWindow w;
    QStringList names;
    for (const QWidget *control : controlsOf(w.form))
        names << control->objectName();
    QStringList layout;
    for (const Layout::Control &control : Layout::Controls)
        layout << Layout::name(control);
    QCOMPARE(names, layout);
    QCOMPARE(w.form.windowTitle(), QString::fromLatin1(Identity::Name));
    QCOMPARE(w.form.size(), Layout::ClientSize);
    QCOMPARE(w.form.palette().color(QPalette::Window), QColor(Qt::black));
}

// Right after the start the counters read zero, the four boxes are empty, and neither the message
// nor the coins show.
void WindowTest::startShowsZeroCountersAndEmptyBoxes()
{
    const ShownWindow w;
    QCOMPARE(w.caption(Field::lblWins), u"Wins: 0"_s);
    QCOMPARE(w.caption(Field::lblSpins), u"Spins: 0"_s);
    QCOMPARE(w.caption(Field::lblPercentage), u"0.0%"_s);
    for (const Field box : Boxes)
        QVERIFY2(w.caption(box).isEmpty(), qPrintable(Layout::name(box)));
    QVERIFY(w.caption(Field::lblGameOver).isEmpty());
    QVERIFY(!w.control(Picture::Image1)->isVisible());
}

// No control covers another: each stands where a player can see and reach it.
void WindowTest::noTwoControlsOverlap()
{
    const ShownWindow w;
    const QList<QWidget *> controls = controlsOf(w.form);
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + u" overlaps "_s +
                                controls[j]->objectName()));
}

// The focus starts on Enter Number and Tab visits the five buttons by their tab index, round.
void WindowTest::tabRunsThroughTheButtonsFromEnterNumber()
{
    const ShownWindow w;
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList order;
    for (const Button button : {Button::cmdEnterNumber, Button::cmdAmount, Button::cmdSpin,
                                Button::cmdReset, Button::cmdEnd, Button::cmdEnterNumber})
        order << Layout::name(button);
    QCOMPARE(visited, order);
}

void WindowTest::accessKeysClickTheirButtons_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<Button>("button");

    QTest::newRow("Alt+N") << 'N' << Button::cmdEnterNumber;
    QTest::newRow("Alt+A") << 'A' << Button::cmdAmount;
    QTest::newRow("Alt+S") << 'S' << Button::cmdSpin;
    QTest::newRow("Alt+R") << 'R' << Button::cmdReset;
    QTest::newRow("Alt+E") << 'E' << Button::cmdEnd;
}

// Alt and the underlined letter clicks the button, from wherever the focus is.
void WindowTest::accessKeysClickTheirButtons()
{
    QFETCH(char, key);
    QFETCH(Button, button);

    ShownWindow w;
    w.random.draws = {1};
    QSignalSpy clicked(w.control(button), &QPushButton::clicked);
    QTest::keyClick(&w.form, key, Qt::AltModifier);
    QCOMPARE(clicked.size(), 1);
    if (key == 'N' || key == 'A')
        answerPrompt(std::nullopt);
}

// Each Alt+S clicks Spin once and at once, however fast the presses come.
void WindowTest::everyAccessKeyPressClicksAtOnce()
{
    ShownWindow w;
    w.random.draws = QList<int>(20, 5);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&w.form, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(w.caption(Field::lblSpins), u"Spins: 20"_s);
}

// Each Press action that switch access, voice control or a script sends a button clicks it once and
// at once, so its result is on screen when the action returns.
void WindowTest::everyPressActionClicksAtOnce()
{
    ShownWindow w;
    w.random.draws = QList<int>(10, 5);
    QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(w.control(Button::cmdSpin));
    QVERIFY(spin && spin->actionInterface());
    QCOMPARE(spin->role(), QAccessible::Button);
    QVERIFY(
        spin->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(
        spin->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList(QKeySequence(Qt::ALT | Qt::Key_S).toString(QKeySequence::NativeText)));
    for (int i = 1; i <= 10; ++i) {
        spin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.caption(Field::lblSpins), u"Spins: %1"_s.arg(i));
    }
}

void WindowTest::holdingAKeyOnSpinSpinsForEveryRepeat_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

// A key held down on the focused Spin button spins once when it goes down and once for every
// repeat, as the keyboard sends them; letting it go adds none.
void WindowTest::holdingAKeyOnSpinSpinsForEveryRepeat()
{
    QFETCH(int, key);

    ShownWindow w;
    w.random.draws = QList<int>(20, 5);
    QWidget *spin = w.control(Button::cmdSpin);
    spin->setFocus();
    const QString text = key == Qt::Key_Space ? u" "_s : u"\r"_s;
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(spin, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 19; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(w.caption(Field::lblSpins), u"Spins: 20"_s);
}

void WindowTest::clickAndAltSBothSpin_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("Alt+S") << true;
}

// Right after the start a spin plays 0 against 0: a miss leaves -1 and ends the game.
void WindowTest::clickAndAltSBothSpin()
{
    QFETCH(bool, byKey);

    ShownWindow w;
    w.random.draws = {5};
    if (byKey)
        QTest::keyClick(&w.form, Qt::Key_S, Qt::AltModifier);
    else
        w.click(Button::cmdSpin);
    QTRY_COMPARE(w.caption(Field::Label1), u"5"_s);
    QCOMPARE(w.caption(Field::lblSpins), u"Spins: 1"_s);
    QCOMPARE(w.caption(Field::lblAmountLeft), u"-1"_s);
    QCOMPARE(w.caption(Field::lblGameOver),
             u"You are out of money! Game Over! Press Reset to begin a new game."_s);
    QVERIFY(w.control(Field::lblGameOver)->isVisible());
}

void WindowTest::enteredNumberShowsAndEnterGoesOnToTheAmount_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

// The number prompt asks in its own words; 007 shows as 7, and the focus moves on to the
// amount button, so that Enter or Space opens the amount prompt next.
void WindowTest::enteredNumberShowsAndEnterGoesOnToTheAmount()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    ShownWindow w;
    w.click(Button::cmdEnterNumber);
    Prompt asked = answerPrompt(u"007"_s);
    QCOMPARE(asked.title, u"Tolvane"_s);
    QCOMPARE(asked.message, u"Enter the 3-digit number you wish to play"_s);
    QCOMPARE(w.caption(Field::lblNumberEntered), u"7"_s);
    QVERIFY(w.hasTheKeyboardBack());
    QCOMPARE(QApplication::focusWidget(), w.control(Button::cmdAmount));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    asked = answerPrompt(u"10"_s);
    QCOMPARE(w.caption(Field::lblAmountEntered), u"10"_s);
    QCOMPARE(asked.title, u"Enter Amount"_s);
    QCOMPARE(asked.message, u"Enter amount you wish to play"_s);
}

// Cancel on a prompt leaves every caption as it was, and no warning opens.
void WindowTest::cancelledPromptChangesNothing()
{
    ShownWindow w;
    w.click(Button::cmdEnterNumber);
    answerPrompt(u"42"_s);

    w.click(Button::cmdEnterNumber);
    const Prompt asked = answerPrompt(std::nullopt);
    QCOMPARE(asked.title, u"Tolvane"_s);
    QCOMPARE(w.caption(Field::lblNumberEntered), u"42"_s);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(w.form.isVisible());
}

// Letters in the amount prompt bring a warning naming them; after OK the game goes on as before.
void WindowTest::refusedEntryWarnsAndPlayGoesOn()
{
    ShownWindow w;
    w.click(Button::cmdAmount);
    answerPrompt(u"abc"_s);
    QCOMPARE(openDialog<QMessageBox>()->icon(), QMessageBox::Warning);
    const QString warning = acknowledgeWarning();
    QVERIFY(warning.contains(u"“abc”"_s));
    QVERIFY(warning.contains(u"-32768 to 32767"_s));
    QCOMPARE(w.caption(Field::lblAmountEntered), QString());
    QVERIFY(w.form.isVisible());

    w.random.draws = {3};
    w.click(Button::cmdSpin);
    QCOMPARE(w.caption(Field::Label1), u"3"_s);
}

// A match shows the coins at once; the next spin hides them again.
void WindowTest::matchShowsTheCoinsUntilTheNextSpin()
{
    ShownWindow w;
    w.random.draws = {0, 5};
    w.click(Button::cmdSpin);
    QVERIFY(w.control(Picture::Image1)->isVisible());
    QCOMPARE(w.caption(Field::lblWins), u"Wins: 1"_s);
    QCOMPARE(w.caption(Field::lblAmountLeft), u"499"_s);
    w.click(Button::cmdSpin);
    QVERIFY(!w.control(Picture::Image1)->isVisible());
}

// Reset empties the boxes, zeroes the counters and hides the message, leaving the coins.
void WindowTest::resetClearsTheBoxesAndCounters()
{
    ShownWindow w;
    w.random.draws = {4, 0};
    w.click(Button::cmdSpin);
    w.click(Button::cmdSpin);
    w.click(Button::cmdReset);
    for (const Field box : Boxes)
        QVERIFY2(w.caption(box).isEmpty(), qPrintable(Layout::name(box)));
    QCOMPARE(w.caption(Field::lblWins), u"Wins: 0"_s);
    QCOMPARE(w.caption(Field::lblSpins), u"Spins: 0"_s);
    QCOMPARE(w.caption(Field::lblPercentage), u"0.0%"_s);
    QVERIFY(!w.control(Field::lblGameOver)->isVisible());
    QVERIFY(w.control(Picture::Image1)->isVisible());
}

// The long game-over message needs more than one line, and its lines fit the box.
void WindowTest::gameOverMessageWrapsInsideItsBox()
{
    ShownWindow w;
    w.random.draws = {5};
    w.click(Button::cmdSpin);
    const auto *message = w.control(Field::lblGameOver);
    const QFontMetrics metrics(message->font());
    QVERIFY(metrics.horizontalAdvance(message->text()) > message->width());
    QVERIFY(message->heightForWidth(message->width()) <= message->height());
}

// The coins add gold to the window inside the picture's box and change nothing outside it.
void WindowTest::coinsPaintGoldInsideTheirBoxOnly()
{
    ShownWindow w;
    w.random.draws = {0};
    w.click(Button::cmdSpin);
    const QImage after = w.form.grab().toImage();
    w.control(Picture::Image1)->hide();
    const QImage before = w.form.grab().toImage();
    const QRect box = w.control(Picture::Image1)->geometry();
    const qreal ratio = after.devicePixelRatio();

    int gold = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QPoint logical(int(x / ratio), int(y / ratio));
            const QColor pixel = after.pixelColor(x, y);
            if (box.contains(logical)) {
                if (pixel.red() > 180 && pixel.green() > 110 && pixel.blue() < 110)
                    ++gold;
            } else if (pixel != before.pixelColor(x, y)) {
                QFAIL(qPrintable(u"pixel %1,%2 changed outside the picture"_s.arg(x).arg(y)));
            }
        }
    }
    QVERIFY2(gold > box.width() * box.height() * ratio * ratio / 10,
             qPrintable(u"only %1 gold pixels"_s.arg(gold)));
}

// The coins are drawn from their vector form at the screen's density, not scaled from a bitmap.
void WindowTest::coinsStaySharpAtTheScreensDensity()
{
    ShownWindow w;
    w.random.draws = {0};
    w.click(Button::cmdSpin);
    QWidget *picture = w.control(Picture::Image1);
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = w.form.devicePixelRatio();
    QCOMPARE(shown.size(), picture->size() * ratio);

    QImage drawn(shown.size(), QImage::Format_ARGB32);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(shown.pixelColor(0, 0));
    QSvgRenderer svg(u":/assets/coins.svg"_s);
    QCOMPARE(svg.defaultSize(), picture->size());
    QPainter painter(&drawn);
    svg.render(&painter, QRectF(QPointF(), picture->size()));
    painter.end();
    // Antialiasing may round either way, but a bitmap scaled up would be off by far more.
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            worst = std::max(worst, std::abs(qGray(shown.pixel(x, y)) - qGray(drawn.pixel(x, y))));
    QVERIFY2(worst <= 2, qPrintable(u"a pixel differs by %1 grey levels"_s.arg(worst)));
}

// The window keeps its size, and nothing inside it moves.
void WindowTest::controlsStayPutWhenTheWindowIsResized()
{
    ShownWindow w;
    const QRect spin = w.control(Button::cmdSpin)->geometry();
    w.form.resize(1000, 900);
    QCoreApplication::processEvents();
    QCOMPARE(w.form.size(), Layout::ClientSize);
    QCOMPARE(w.control(Button::cmdSpin)->geometry(), spin);
}

void WindowTest::screenReadersHearWhatEachFieldShows_data()
{
    QTest::addColumn<Layout::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const Layout::Role &role, const QString &name, const QString &description) {
        QTest::newRow(qPrintable(Layout::name(role))) << role << name << description;
    };

    row(Field::Label1, u"Drawn number: 5"_s, u"Drawn number"_s);
    row(Field::lblNumberEntered, u"Your number: 7"_s, u"Your number"_s);
    row(Field::lblAmountEntered, u"Amount entered: 1"_s, u"Amount entered"_s);
    row(Field::lblAmountLeft, u"Money left: 0"_s, u"Money left"_s);
    row(Field::lblWins, u"Wins: 0"_s, u"Wins"_s);
    row(Field::lblSpins, u"Spins: 1"_s, u"Spins"_s);
    row(Field::lblPercentage, u"Win percentage: 0.0%"_s, u"Win percentage"_s);
    row(Field::lblGameOver,
        u"Game status: You are out of money! Game Over! Press Reset to begin a new game."_s,
        u"Game status"_s);
    row(Picture::Image1, u"Gold coins"_s, QString());
    row(Button::cmdEnterNumber, u"Enter Number"_s, QString());
}

// A display field reads as what it stands for with its current caption, as a screen reader's
// review reads it by its name; buttons by caption.
void WindowTest::screenReadersHearWhatEachFieldShows()
{
    QFETCH(Layout::Role, role);
    QFETCH(QString, description);

    ShownWindow w;
    enterAndSpin(w, u"7"_s, u"1"_s, 5);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(w.control(role));
    QVERIFY(field);
    QTEST(field->text(QAccessible::Name), "name");
    if (!description.isNull())
        QCOMPARE(field->text(QAccessible::Description), description);
}

// A screen reader hears every announcement as it appears, each spin's after the one before, not
// only the first.
void WindowTest::everyAnnouncementIsHeardAsItAppears()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("no screen reader's bus offscreen: the test runs on X11 with accessibility on");
    // The accessibility bus is found over the session bus, a moment after the start.
    QTRY_VERIFY(QAccessible::isActive());
    const ListeningScreenReader listener;
    ShownWindow w;
    w.random.draws = {12, 13, 13};
    for (int i = 0; i < 3; ++i)
        w.click(Button::cmdSpin);
    QCOMPARE(listener.heard(),
             QStringList({u"12, no match. Money left, minus 1. You are out of money! "
                          u"Game Over! Press Reset to begin a new game."_s,
                          u"13, no match. Money left, minus 2."_s,
                          u"13, no match. Money left, minus 3."_s}));
}

// F2 tells a listener where the game stands, whichever control has the focus, without moving it
// or changing anything on screen; in an open prompt it does nothing.
void WindowTest::f2TellsAListenerWhereTheGameStands()
{
    const ListeningScreenReader listener;
    ShownWindow w;
    w.click(Button::cmdEnterNumber);
    answerPrompt(u"7"_s);
    QVERIFY(w.hasTheKeyboardBack());
    w.random.draws = {12, 7};
    w.click(Button::cmdSpin);
    w.click(Button::cmdSpin);
    const QImage shown = w.form.grab().toImage();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    listener.heard().clear();

    QTest::keyClick(&w.form, Qt::Key_F2);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(w.form.grab().toImage(), shown);
    if (!QAccessible::isActive()) {
        // No one listens, so nothing is worded.
        QVERIFY(listener.heard().isEmpty());
        return;
    }
    // The first spin took the money below zero, and the message stays after the match.
    const QString standing = u"Your number, 7. No amount entered. Money left, 498. Spins, 2. "
                             u"Wins, 1. 50.0 percent of spins won. You are out of money! Game "
                             u"Over! Press Reset to begin a new game."_s;
    QCOMPARE(listener.heard(), QStringList(standing));
    w.control(Button::cmdReset)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(listener.heard(), QStringList({standing, standing}));

    w.click(Button::cmdAmount);
    QTest::keyClick(openDialog<QInputDialog>()->findChild<QLineEdit *>(), Qt::Key_F2);
    answerPrompt(std::nullopt);
    QCOMPARE(listener.heard().size(), 2);
}

// A cancelled or refused entry stores nothing: F2 then tells the number and the amount last
// stored, as their boxes show them, and that none was entered only where none was.
void WindowTest::f2AfterACancelledOrRefusedEntryTellsWhatTheBoxesShow()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("no screen reader's bus offscreen: the test runs on X11 with accessibility on");
    QTRY_VERIFY(QAccessible::isActive());
    const ListeningScreenReader listener;
    ShownWindow w;
    const auto cancelAndRefuse = [&w] {
        w.click(Button::cmdAmount);
        answerPrompt(std::nullopt);
        QVERIFY(w.hasTheKeyboardBack());
        w.click(Button::cmdEnterNumber);
        answerPrompt(u"40000"_s);
        acknowledgeWarning();
        QVERIFY(w.hasTheKeyboardBack());
        w.click(Button::cmdAmount);
        answerPrompt(u"abc"_s);
        acknowledgeWarning();
        QVERIFY(w.hasTheKeyboardBack());
        ListeningScreenReader::heard().clear();
        QTest::keyClick(&w.form, Qt::Key_F2);
        QCOMPARE(ListeningScreenReader::heard().size(), 1);
    };
    cancelAndRefuse();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(listener.heard().front().startsWith(
                 u"No number entered, so you play 0. No amount entered."_s),
             qPrintable(listener.heard().front()));

    w.click(Button::cmdEnterNumber);
    answerPrompt(u"42"_s);
    QVERIFY(w.hasTheKeyboardBack());
    w.click(Button::cmdAmount);
    answerPrompt(u"500"_s);
    QVERIFY(w.hasTheKeyboardBack());
    cancelAndRefuse();
    if (QTest::currentTestFailed())
        return;
    const QString told = listener.heard().front();
    QVERIFY2(told.startsWith(u"Your number, %1. Amount entered, %2."_s.arg(
                 w.caption(Field::lblNumberEntered), w.caption(Field::lblAmountEntered))),
             qPrintable(told));
    QCOMPARE(w.caption(Field::lblNumberEntered), u"42"_s);
    QCOMPARE(w.caption(Field::lblAmountEntered), u"500"_s);
}

// End closes the only window, which ends the program's event loop.
void WindowTest::endClosesTheWindow()
{
    ShownWindow w;
    QTimer::singleShot(0, &w.form, [&w] { w.click(Button::cmdEnd); });
    QTimer::singleShot(5000, &w.form, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!w.form.isVisible());
}

namespace {

// The longest texts a game of count spins writes into each field, in the locale's forms.
void showLongestCaptions(Form1 &form, const QLocale &locale, qint64 money, qint64 count)
{
    const NumberCaptions captions(locale);
    form.setCaption(Field::Label1, captions.wholeNumber(999));
    form.setCaption(Field::lblNumberEntered, captions.wholeNumber(-32768));
    form.setCaption(Field::lblAmountEntered, captions.wholeNumber(-32768));
    form.setCaption(Field::lblAmountLeft, captions.wholeNumber(money));
    form.setCaption(Field::lblWins, captions.winsCounter(count));
    form.setCaption(Field::lblSpins, captions.spinsCounter(count));
    form.setCaption(Field::lblPercentage, captions.winPercentage(1, 1));
    form.setCaption(
        Field::lblGameOver,
        QCoreApplication::translate(
            "Game", "You are out of money! Game Over! Press Reset to begin a new game."));
    form.showGameOver(true);
    form.showPicture(true);
}

} // namespace

void WindowTest::everyCaptionShowsWholeInsideTheWindow_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("money"); // 0: the window as it starts
    QTest::addColumn<qint64>("count"); // of wins and of spins

    // English in locales whose numbers read differently, then every language the game speaks.
    QList<std::pair<QString, QLocale>> settings = {
        {QString(), QLocale::c()},
        {QString(), QLocale(QLocale::German, QLocale::Germany)},
        {QString(), QLocale(QLocale::Arabic, QLocale::Egypt)},
        {QString(), QLocale(QLocale::Persian, QLocale::Iran)}};
    for (const QString &language : shippedLanguages())
        settings.append({language, QLocale(language)});
    for (const auto &[language, locale] : settings) {
        const QByteArray name =
            (language.isEmpty() ? u"en, "_s + locale.name() : language).toLatin1();
        QTest::addRow("%s, at start", name.data()) << language << locale << qint64(0) << qint64(0);
        QTest::addRow("%s, least money", name.data())
            << language << locale << qint64(-32768) << qint64(1'000'000);
        QTest::addRow("%s, most money", name.data())
            << language << locale << qint64(1'000'000) << qint64(1'000'000);
        // Far beyond what any game can reach, one click at a time, but still shown whole.
        QTest::addRow("%s, 64-bit ends", name.data())
            << language << locale << std::numeric_limits<qint64>::min()
            << std::numeric_limits<qint64>::max();
    }
}

// Whatever the language, the locale, the scale and the faces at hand, every caption shows whole
// inside its box, wrapped at words only, and every control and the coins' drawing lie inside the
// window.
void WindowTest::everyCaptionShowsWholeInsideTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QFETCH(qint64, money);
    QFETCH(qint64, count);

    // A desktop in Japanese or Chinese has a face for it; a machine with DejaVu alone has none.
    if (QFontDatabase::families(QLocale(language).script() == QLocale::JapaneseScript
                                    ? QFontDatabase::Japanese
                                : QLocale(language).script() == QLocale::SimplifiedHanScript
                                    ? QFontDatabase::SimplifiedChinese
                                    : QFontDatabase::Latin)
            .isEmpty())
        QSKIP("no face on this machine for the language's script");
    const InLanguage speaking(language);
    ShownWindow w(locale);
    if (money != 0)
        showLongestCaptions(w.form, locale, money, count);

    const QRect client = w.form.rect();
    for (QWidget *control : controlsOf(w.form)) {
        if (!control->isVisible())
            continue;
        const QByteArray name = control->objectName().toLatin1();
        if (control == w.control(Picture::Image1)) {
            // The box may run past the window's edge; what it draws may not.
            QImage drawn(control->size() * w.form.devicePixelRatio(), QImage::Format_ARGB32);
            drawn.setDevicePixelRatio(w.form.devicePixelRatio());
            drawn.fill(Qt::transparent);
            control->render(&drawn, {}, {}, QWidget::DrawChildren);
            const int shownRows = (client.bottom() + 1 - control->y()) * w.form.devicePixelRatio();
            for (int y = shownRows; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    QVERIFY2(
                        qAlpha(drawn.pixel(x, y)) == 0,
                        qPrintable(u"the coins draw at %1,%2, below the window"_s.arg(x).arg(y)));
            continue;
        }
        QVERIFY2(client.contains(control->geometry()), name);
        auto *button = qobject_cast<QPushButton *>(control);
        const QString cut =
            button ? cutOfButton(button) : cutOfLabel(static_cast<QLabel *>(control));
        QVERIFY2(cut.isEmpty(), qPrintable(QString::fromLatin1(name) + u' ' + cut));
    }
}

namespace {

// The size a caption gets by stepping its control's font down half a point at a time, for as long
// as fitting at that size still changes it: the largest step at which the caption shows whole, or
// the first at the floor. The control keeps its font.
qreal steppedSize(QWidget *control, const QString &caption)
{
    const QFont start = control->font();
    QFont font = start;
    for (;;) {
        control->setFont(font);
        shrinkToFit(control, caption);
        if (control->font().pointSizeF() == font.pointSizeF() || font.pointSizeF() <= 0)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    control->setFont(start);
    return font.pointSizeF();
}

// Which captions the controls hold when they are fitted.
enum Captions {
    AtStart,
    Longest,              // the longest a game writes
    GameOverInEveryLabel, // too long for most labels at any size: down to the floor
};

} // namespace

void WindowTest::fittingEndsWithinHalfAPointBelowTheLargestSizeThatFits_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::addColumn<int>("captions");     // Captions
    QStringList languages = shippedLanguages();
    languages.prepend(QString());
    for (const QString &language : languages) {
        const QByteArray name = language.isEmpty() ? "en" : language.toLatin1();
        QTest::addRow("%s, at start", name.data()) << language << int(AtStart);
        QTest::addRow("%s, 64-bit ends", name.data()) << language << int(Longest);
        QTest::addRow("%s, game over in every label", name.data())
            << language << int(GameOverInEveryLabel);
    }
}

// Fitting a caption gives a size no larger than the largest at which it shows whole, stepping down
// half a point at a time from the layout's size (or the floor), and at most half a point below it:
// from the layout's size or any on the way, in every language, for every caption the window shows
// at start and the longest it writes.
void WindowTest::fittingEndsWithinHalfAPointBelowTheLargestSizeThatFits()
{
    QFETCH(QString, language);
    QFETCH(int, captions);
    const InLanguage speaking(language);
    const QLocale locale = language.isEmpty() ? QLocale::c() : QLocale(language);
    GameWindow w(locale);
    if (captions != AtStart)
        showLongestCaptions(w.form, locale, std::numeric_limits<qint64>::min(),
                            std::numeric_limits<qint64>::max());

    for (const Layout::Control &row : Layout::Controls) {
        QWidget *control = w.control(row.role);
        const auto *label = qobject_cast<const QLabel *>(control);
        const auto *button = qobject_cast<const QPushButton *>(control);
        QString caption = label ? label->text() : button ? button->text() : QString();
        if (label && captions == GameOverInEveryLabel)
            caption = w.caption(Field::lblGameOver);
        if (caption.isEmpty())
            continue;
        const QFont start = Layout::font(row.face, w.form.font());
        control->setFont(start);
        const qreal stepped = steppedSize(control, caption);
        // From every size on the way down too, as what is measured on the way differs.
        for (QFont from = start; from.pointSizeF() >= stepped;
             from.setPointSizeF(from.pointSizeF() - 0.5)) {
            control->setFont(from);
            shrinkToFit(control, caption);
            const qreal fitted = control->font().pointSizeF();
            QVERIFY2(fitted <= stepped && fitted >= stepped - 0.5,
                     qPrintable(u"%1 \"%2\" from %3 pt: %4 pt, stepping gives %5 pt"_s
                                    .arg(Layout::name(row), caption)
                                    .arg(from.pointSizeF())
                                    .arg(fitted)
                                    .arg(stepped)));
        }
    }
}

namespace {

// Whether the label, its font set to points, shows its caption whole by the pixels it paints, as
// cutOfLabel judges, moved down as far as its letters need; where any two letters may break, its
// lines must also be those of its text. The label keeps its font and margins.
bool showsWholeAt(QLabel *label, qreal points, bool breaksAnywhere)
{
    const QFont kept = label->font();
    const QMargins margins = label->contentsMargins();
    QFont font = kept;
    font.setPointSizeF(points);
    label->setFont(font);
    bool whole = false;
    for (int above = 0; above < label->height() && !whole; ++above) {
        label->setContentsMargins(0, above, 0, 0);
        whole = cutOfLabel(label).isEmpty() &&
                (!breaksAnywhere ||
                 label->heightForWidth(label->width()) == label->heightForWidth(QWIDGETSIZE_MAX));
    }
    label->setContentsMargins(margins);
    label->setFont(kept);
    return whole;
}

} // namespace

void WindowTest::noLabelStartsAPointSmallerThanItWouldShowWhole_data()
{
    addARowForEachLanguage();
    QTest::newRow("en") << QString(); // empty: English
}

// No label the window starts with is fitted a whole point or more below a size at which, by the
// pixels it paints, it would show whole: painted at each half point from its layout's size down to
// a point above the size it got, it is cut at every one.
void WindowTest::noLabelStartsAPointSmallerThanItWouldShowWhole()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    const ShownWindow w(language.isEmpty() ? QLocale::c() : QLocale(language));
    // Letters are measured in the layout's pixels; on a denser screen they are painted in finer
    // ones, where the fitting may keep up to one of the layout's pixels more room than they need.
    if (w.form.devicePixelRatio() != 1)
        QSKIP("painted in pixels finer than the fitting measures");
    const bool breaksAnywhere = language == u"ja"_s || language == u"zh_CN"_s;
    for (const Layout::Control &row : Layout::Controls) {
        auto *label = qobject_cast<QLabel *>(w.control(row.role));
        if (!label || label->text().isEmpty())
            continue;
        const qreal fitted = label->font().pointSizeF();
        for (qreal points = Layout::font(row.face, w.form.font()).pointSizeF();
             points >= fitted + 1; points -= 0.5)
            QVERIFY2(!showsWholeAt(label, points, breaksAnywhere),
                     qPrintable(u"%1 \"%2\" shows whole at %3 pt, but got %4 pt"_s.arg(
                         Layout::name(row), label->text(), QString::number(points),
                         QString::number(fitted))));
    }
}

// The window can be minimized and closed but not maximized, since its size is fixed; the prompts
// and warnings can only be closed, and none of them resized.
void WindowTest::framesOfferOnlyWhatWorks()
{
    ShownWindow w;
    const Qt::WindowFlags window = w.form.windowFlags();
    QVERIFY(window.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(window.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(window.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(w.form.minimumSize(), w.form.maximumSize());

    QList<std::pair<Qt::WindowFlags, bool>> dialogs; // flags, and whether the size is fixed
    const auto frame = [](const QWidget *dialog) {
        return std::pair(dialog->windowFlags(), dialog->minimumSize() == dialog->maximumSize());
    };
    w.click(Button::cmdAmount);
    refuseEntry([&](QWidget *dialog) { dialogs << frame(dialog); });
    QCOMPARE(dialogs.size(), 2);
    for (const auto &[flags, fixedSize] : dialogs) {
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(fixedSize);
    }
}

// The window brings the game's own coin icon for the title bar and the task switcher, as a
// raster that needs no SVG support.
void WindowTest::windowCarriesTheGamesIcon()
{
    const ShownWindow w;
    const QIcon icon = w.form.windowIcon();
    // Drawn for the title bar and for the task switcher, so neither is scaled up blurred.
    for (const int size : {32, 64}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        int gold = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                gold += pixel.alpha() > 200 && pixel.red() > 180 && pixel.green() > 110 &&
                        pixel.blue() < 110;
            }
        }
        QVERIFY2(gold > size * size / 3, qPrintable(u"only %1 gold pixels"_s.arg(gold)));
    }
}

// Typed markup is shown as it was typed, never read as formatting.
void WindowTest::warningsShowTypedMarkupLiterally()
{
    ShownWindow w;
    w.click(Button::cmdAmount);
    answerPrompt(u"<b>x</b>"_s);
    QString format;
    for (const QLabel *label : openDialog<QMessageBox>()->findChildren<QLabel *>())
        if (label->text().contains(u"<b>x</b>"_s))
            format = label->textFormat() == Qt::PlainText ? u"plain"_s : u"rich"_s;
    acknowledgeWarning();
    QCOMPARE(format, u"plain"_s);
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
