#include "WindowDriver.h"

#include "NumberCaptions.h"

#include <QAccessible>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsStartWhereTheLayoutPutsThem_data();
    void controlsStartWhereTheLayoutPutsThem();
    void controlsAreCreatedInTheLayoutsOrder();
    void tabRunsThroughTheButtonsFromEnterNumber();
    void accessKeysClickTheirButtons_data();
    void accessKeysClickTheirButtons();
    void everyAccessKeyPressClicksAtOnce();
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
    void endClosesTheWindow();
    void everyCaptionShowsWholeInsideTheWindow_data();
    void everyCaptionShowsWholeInsideTheWindow();
    void framesOfferOnlyWhatWorks();
    void windowCarriesTheGamesIcon();
    void warningsShowTypedMarkupLiterally();
};

void WindowTest::controlsStartWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("redOnBlack");
    QTest::addColumn<bool>("border");
    QTest::addColumn<qreal>("points"); // 0: the window's own font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("shown");

    const QString button = u"QPushButton"_s, label = u"QLabel"_s;
    // clang-format off
    QTest::newRow("cmdEnd")           << button << QRect(408, 88, 81, 33)   << u"&End"_s          << false << false << 0.0 << false << true;
    QTest::newRow("cmdReset")         << button << QRect(408, 24, 81, 33)   << u"&Reset"_s        << false << false << 0.0 << false << true;
    QTest::newRow("cmdSpin")          << button << QRect(8, 248, 81, 33)    << u"&Spin"_s         << false << false << 0.0 << false << true;
    QTest::newRow("cmdAmount")        << button << QRect(8, 88, 81, 33)     << u"Enter &Amount"_s << false << false << 0.0 << false << true;
    QTest::newRow("cmdEnterNumber")   << button << QRect(8, 24, 81, 33)     << u"Enter &Number"_s << false << false << 0.0 << false << true;
    QTest::newRow("lblGameOver")      << label  << QRect(288, 264, 377, 73) << QString()          << true  << false << 14.25 << false << true;
    QTest::newRow("Image1")           << u"CoinPicture"_s << QRect(112, 376, 141, 262) << QString() << false << false << 0.0 << false << false;
    QTest::newRow("lbl4")             << label  << QRect(296, 560, 353, 33)
        << u"4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1."_s << true << false << 12.0 << false << true;
    QTest::newRow("lbl3")             << label  << QRect(296, 504, 193, 33)
        << u"3.  Press the \"Spin Button to play."_s << true << false << 12.0 << false << true;
    QTest::newRow("lbl2")             << label  << QRect(296, 448, 377, 33)
        << u"2.  Press the \"Enter Amount\" button and enter the amount you wish to bet."_s << true << false << 12.0 << false << true;
    QTest::newRow("lbl1")             << label  << QRect(296, 392, 377, 33)
        << u"1.  Press the \"enter Number\" button and enter your 3-digit tolvane."_s << true << false << 12.0 << false << true;
    QTest::newRow("Label1")           << label  << QRect(120, 248, 81, 33)  << QString()          << false << true  << 0.0 << false << true;
    QTest::newRow("lblWins")          << label  << QRect(8, 360, 81, 33)    << u"Wins: 0"_s       << true  << false << 12.0 << false << true;
    QTest::newRow("lblSpins")         << label  << QRect(8, 416, 81, 33)    << u"Spins: 0"_s      << true  << false << 12.0 << false << true;
    QTest::newRow("lblPercentage")    << label  << QRect(8, 472, 81, 33)    << u"0.0%"_s          << true  << false << 12.0 << false << true;
    QTest::newRow("lblNumberEntered") << label  << QRect(200, 24, 81, 33)   << QString()          << false << true  << 0.0 << false << true;
    QTest::newRow("lblAmountEntered") << label  << QRect(200, 88, 81, 33)   << QString()          << false << true  << 0.0 << false << true;
    QTest::newRow("lblAmountLeft")    << label  << QRect(200, 152, 81, 33)  << QString()          << false << true  << 0.0 << false << true;
    QTest::newRow("Rules")            << label  << QRect(424, 352, 65, 25)  << u"RULES"_s         << true  << false << 18.0 << true  << true;
    // clang-format on
}

// Every control starts with its kind, place, caption, colours, border, font and visibility.
void WindowTest::controlsStartWhereTheLayoutPutsThem()
{
    const ShownWindow w;
    QWidget *control = w.child(QTest::currentDataTag());
    QVERIFY(control);

    QTEST(QString::fromLatin1(control->metaObject()->className()), "kind");
    QTEST(control->geometry(), "place");
    QTEST(control->isVisible(), "shown");

    const QPalette system = QApplication::palette();
    QFETCH(bool, redOnBlack);
    QFETCH(qreal, points);
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QTEST(button->text(), "caption");
        QVERIFY(!button->isDefault());
        QCOMPARE(button->palette().color(QPalette::Button), system.color(QPalette::Button));
        QCOMPARE(button->palette().color(QPalette::ButtonText), system.color(QPalette::ButtonText));
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        QTEST(label->text(), "caption");
        QVERIFY(label->autoFillBackground());
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QTEST(label->frameShape() == QFrame::Box && label->lineWidth() == 1, "border");
        QCOMPARE(label->palette().color(QPalette::Window),
                 redOnBlack ? QColor(Qt::black) : system.color(QPalette::Button));
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 redOnBlack ? QColor(Qt::red) : system.color(QPalette::ButtonText));
    }
    if (points > 0) {
        QCOMPARE(control->font().families().value(0), u"OkayD"_s);
        QCOMPARE(control->font().pointSizeF(), points);
        QTEST(control->font().weight() == QFont::Bold, "bold");
    } else {
        QCOMPARE(control->font(), w.form.font());
    }
}

// The nineteen controls are the window's children in the layout's order, and nothing else is.
void WindowTest::controlsAreCreatedInTheLayoutsOrder()
{
    const ShownWindow w;
    QStringList names;
    for (const QObject *child : w.form.children())
        if (child->isWidgetType())
            names << child->objectName();
    QCOMPARE(names, QStringList({u"cmdEnd"_s, u"cmdReset"_s, u"cmdSpin"_s, u"cmdAmount"_s,
                                 u"cmdEnterNumber"_s, u"lblGameOver"_s, u"Image1"_s, u"lbl4"_s,
                                 u"lbl3"_s, u"lbl2"_s, u"lbl1"_s, u"Label1"_s, u"lblWins"_s,
                                 u"lblSpins"_s, u"lblPercentage"_s, u"lblNumberEntered"_s,
                                 u"lblAmountEntered"_s, u"lblAmountLeft"_s, u"Rules"_s}));
    QCOMPARE(w.form.windowTitle(), u"Tolvane"_s);
    QCOMPARE(w.form.size(), QSize(707, 602));
    QCOMPARE(w.form.palette().color(QPalette::Window), QColor(Qt::black));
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
    QCOMPARE(visited, QStringList({u"cmdEnterNumber"_s, u"cmdAmount"_s, u"cmdSpin"_s, u"cmdReset"_s,
                                   u"cmdEnd"_s, u"cmdEnterNumber"_s}));
}

void WindowTest::accessKeysClickTheirButtons_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("button");

    QTest::newRow("Alt+N") << 'N' << u"cmdEnterNumber"_s;
    QTest::newRow("Alt+A") << 'A' << u"cmdAmount"_s;
    QTest::newRow("Alt+S") << 'S' << u"cmdSpin"_s;
    QTest::newRow("Alt+R") << 'R' << u"cmdReset"_s;
    QTest::newRow("Alt+E") << 'E' << u"cmdEnd"_s;
}

// Alt and the underlined letter clicks the button, from wherever the focus is.
void WindowTest::accessKeysClickTheirButtons()
{
    QFETCH(char, key);
    QFETCH(QString, button);

    ShownWindow w;
    w.random.draws = {1};
    QSignalSpy clicked(w.form.findChild<QPushButton *>(button), &QPushButton::clicked);
    Prompt asked;
    if (key == 'N' || key == 'A')
        answerPrompt(&asked, std::nullopt);
    QTest::keyClick(&w.form, key, Qt::AltModifier);
    QTRY_COMPARE(clicked.size(), 1);
}

// Each Alt+S clicks Spin once and at once, however fast the presses come.
void WindowTest::everyAccessKeyPressClicksAtOnce()
{
    ShownWindow w;
    w.random.draws = QList<int>(20, 5);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&w.form, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(w.caption("lblSpins"), u"Spins: 20"_s);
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
        w.click("cmdSpin");
    QTRY_COMPARE(w.caption("Label1"), u"5"_s);
    QCOMPARE(w.caption("lblSpins"), u"Spins: 1"_s);
    QCOMPARE(w.caption("lblAmountLeft"), u"-1"_s);
    QCOMPARE(w.caption("lblGameOver"),
             u"You are out of money! Game Over! Press Reset to begin a new game."_s);
    QVERIFY(w.child("lblGameOver")->isVisible());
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
    Prompt asked;
    answerPrompt(&asked, u"007"_s);
    w.click("cmdEnterNumber");
    QCOMPARE(asked.title, u"Tolvane"_s);
    QCOMPARE(asked.message, u"Enter the 3-digit number you wish to play"_s);
    QCOMPARE(w.caption("lblNumberEntered"), u"7"_s);
    w.reactivate();
    QCOMPARE(QApplication::focusWidget(), w.child("cmdAmount"));

    answerPrompt(&asked, u"10"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QTRY_COMPARE(w.caption("lblAmountEntered"), u"10"_s);
    QCOMPARE(asked.title, u"Enter Amount"_s);
    QCOMPARE(asked.message, u"Enter amount you wish to play"_s);
}

// Cancel on a prompt leaves every caption as it was, and no warning opens.
void WindowTest::cancelledPromptChangesNothing()
{
    ShownWindow w;
    Prompt asked;
    answerPrompt(&asked, u"42"_s);
    w.click("cmdEnterNumber");

    answerPrompt(&asked, std::nullopt);
    w.click("cmdEnterNumber");
    QCOMPARE(asked.title, u"Tolvane"_s);
    QCOMPARE(w.caption("lblNumberEntered"), u"42"_s);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(w.form.isVisible());
}

// Letters in the amount prompt bring a warning naming them; after OK the game goes on as before.
void WindowTest::refusedEntryWarnsAndPlayGoesOn()
{
    ShownWindow w;
    Prompt asked;
    QString warning;
    answerPrompt(&asked, u"abc"_s);
    acknowledgeWarning(&warning);
    w.click("cmdAmount");
    QTRY_VERIFY(!warning.isEmpty());
    QVERIFY(warning.contains(u"“abc”"_s));
    QVERIFY(warning.contains(u"-32768 to 32767"_s));
    QCOMPARE(w.caption("lblAmountEntered"), QString());
    QVERIFY(w.form.isVisible());

    w.random.draws = {3};
    w.click("cmdSpin");
    QCOMPARE(w.caption("Label1"), u"3"_s);
}

// A match shows the coins at once; the next spin hides them again.
void WindowTest::matchShowsTheCoinsUntilTheNextSpin()
{
    ShownWindow w;
    w.random.draws = {0, 5};
    w.click("cmdSpin");
    QVERIFY(w.child("Image1")->isVisible());
    QCOMPARE(w.caption("lblWins"), u"Wins: 1"_s);
    QCOMPARE(w.caption("lblAmountLeft"), u"499"_s);
    w.click("cmdSpin");
    QVERIFY(!w.child("Image1")->isVisible());
}

// Reset empties the boxes, zeroes the counters and hides the message, leaving the coins.
void WindowTest::resetClearsTheBoxesAndCounters()
{
    ShownWindow w;
    w.random.draws = {4, 0};
    w.click("cmdSpin");
    w.click("cmdSpin");
    w.click("cmdReset");
    for (const char *box : {"Label1", "lblNumberEntered", "lblAmountEntered", "lblAmountLeft"})
        QVERIFY2(w.caption(box).isEmpty(), box);
    QCOMPARE(w.caption("lblWins"), u"Wins: 0"_s);
    QCOMPARE(w.caption("lblSpins"), u"Spins: 0"_s);
    QCOMPARE(w.caption("lblPercentage"), u"0.0%"_s);
    QVERIFY(!w.child("lblGameOver")->isVisible());
    QVERIFY(w.child("Image1")->isVisible());
}

// The long game-over message needs more than one line, and its lines fit the box.
void WindowTest::gameOverMessageWrapsInsideItsBox()
{
    ShownWindow w;
    w.random.draws = {5};
    w.click("cmdSpin");
    const auto *message = w.child<QLabel>("lblGameOver");
    const QFontMetrics metrics(message->font());
    QVERIFY(metrics.horizontalAdvance(message->text()) > message->width());
    QVERIFY(message->heightForWidth(message->width()) <= message->height());
}

// The coins add gold to the window inside the picture's box and change nothing outside it.
void WindowTest::coinsPaintGoldInsideTheirBoxOnly()
{
    ShownWindow w;
    w.random.draws = {0};
    w.click("cmdSpin");
    const QImage after = w.form.grab().toImage();
    w.child("Image1")->hide();
    const QImage before = w.form.grab().toImage();
    const QRect box = w.child("Image1")->geometry();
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
    w.click("cmdSpin");
    QWidget *picture = w.child("Image1");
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
    const QRect spin = w.child("cmdSpin")->geometry();
    w.form.resize(1000, 900);
    QCoreApplication::processEvents();
    QCOMPARE(w.form.size(), QSize(707, 602));
    QCOMPARE(w.child("cmdSpin")->geometry(), spin);
}

void WindowTest::screenReadersHearWhatEachFieldShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("Label1") << u"5"_s << u"Drawn number"_s;
    QTest::newRow("lblAmountLeft") << u"-1"_s << u"Money left"_s;
    QTest::newRow("lblPercentage") << u"0.0%"_s << u"Win percentage"_s;
    QTest::newRow("lblSpins") << u"Spins: 1"_s << u"Spins"_s;
    QTest::newRow("Image1") << u"Gold coins"_s << QString();
    QTest::newRow("cmdEnterNumber") << u"Enter Number"_s << QString();
}

// A display field reads as its current caption plus what it stands for; buttons by caption.
void WindowTest::screenReadersHearWhatEachFieldShows()
{
    QFETCH(QString, description);

    ShownWindow w;
    w.random.draws = {5};
    w.click("cmdSpin");
    QAccessibleInterface *field =
        QAccessible::queryAccessibleInterface(w.child(QTest::currentDataTag()));
    QVERIFY(field);
    QTEST(field->text(QAccessible::Name), "name");
    if (!description.isNull())
        QCOMPARE(field->text(QAccessible::Description), description);
}

// End closes the only window, which ends the program's event loop.
void WindowTest::endClosesTheWindow()
{
    ShownWindow w;
    QTimer::singleShot(0, &w.form, [&w] { w.click("cmdEnd"); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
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
    form.setCaption(Field::lblGameOver,
                    u"You are out of money! Game Over! Press Reset to begin a new game."_s);
    form.showGameOver(true);
    form.showPicture(true);
}

// Where text of the control's font ends up when the control draws it, and the room it has.
std::pair<QRect, QRect> textAndRoom(const QWidget *control)
{
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {button->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic,
                                                   button->text()),
                room};
    }
    auto *label = static_cast<const QLabel *>(control);
    const QRect room = label->contentsRect();
    return {label->fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                              label->text()),
            room};
}

} // namespace

void WindowTest::everyCaptionShowsWholeInsideTheWindow_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("money"); // 0: the window as it starts
    QTest::addColumn<qint64>("count"); // of wins and of spins

    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Arabic, QLocale::Egypt),
                               QLocale(QLocale::Persian, QLocale::Iran)};
    for (const QLocale &locale : locales) {
        const QByteArray name = locale.name().toLatin1();
        QTest::addRow("%s, at start", name.data()) << locale << qint64(0) << qint64(0);
        QTest::addRow("%s, least money", name.data())
            << locale << qint64(-32768) << qint64(1'000'000);
        QTest::addRow("%s, most money", name.data())
            << locale << qint64(1'000'000) << qint64(1'000'000);
        // Far beyond what any game can reach, one click at a time, but still shown whole.
        QTest::addRow("%s, 64-bit ends", name.data())
            << locale << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max();
    }
}

// Whatever the locale, the scale and the faces at hand, every caption shows whole inside its box,
// wrapped at words only, and every control and the coins' drawing lie inside the window.
void WindowTest::everyCaptionShowsWholeInsideTheWindow()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, money);
    QFETCH(qint64, count);

    ShownWindow w(locale);
    if (money != 0)
        showLongestCaptions(w.form, locale, money, count);

    const QRect client = w.form.rect();
    for (QWidget *control : w.form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        const QByteArray name = control->objectName().toLatin1();
        if (control == w.child("Image1")) {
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
        const auto [text, room] = textAndRoom(control);
        if (!room.contains(text))
            QFAIL(qPrintable(u"%1 draws its text in %2x%3 at %4,%5, but has %6x%7 at %8,%9"_s
                                 .arg(QLatin1StringView(name))
                                 .arg(text.width())
                                 .arg(text.height())
                                 .arg(text.x())
                                 .arg(text.y())
                                 .arg(room.width())
                                 .arg(room.height())
                                 .arg(room.x())
                                 .arg(room.y())));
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
    refuseNextEntry([&](QWidget *dialog) { dialogs << frame(dialog); });
    w.click("cmdAmount");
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
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(QSize(32, 32), 1.0).toImage();
    int gold = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            gold += pixel.alpha() > 200 && pixel.red() > 180 && pixel.green() > 110 &&
                    pixel.blue() < 110;
        }
    }
    QVERIFY2(gold > 32 * 32 / 3, qPrintable(u"only %1 gold pixels"_s.arg(gold)));
}

// Typed markup is shown as it was typed, never read as formatting.
void WindowTest::warningsShowTypedMarkupLiterally()
{
    ShownWindow w;
    Prompt asked;
    answerPrompt(&asked, u"<b>x</b>"_s);
    QString format;
    whenDialogOpens([&format](QWidget *box) {
        for (const QLabel *label : box->findChildren<QLabel *>())
            if (label->text().contains(u"<b>x</b>"_s))
                format = label->textFormat() == Qt::PlainText ? u"plain"_s : u"rich"_s;
        QTest::keyClick(box, Qt::Key_Return);
    });
    w.click("cmdAmount");
    QCOMPARE(format, u"plain"_s);
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
