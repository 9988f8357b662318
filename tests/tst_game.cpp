#include "Game.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString GameOverText = u"You are out of money! Game Over! Press Reset to begin a new game."_s;

// A game on the fake window, started as the window starts it, in the C locale unless a test says
// otherwise; the start's own writes are left out of the log.
struct GameOnFakeWindow
{
    RecordingView view;
    ScriptedRandom random;
    Game game{view, random, QLocale::c()};

    GameOnFakeWindow()
    {
        game.start();
        view.log.clear();
    }

    // Enters a number and an amount, as typed into the prompts.
    void enter(const QString &number, const QString &amount)
    {
        if (game.enterNumber(number) || game.enterAmount(amount))
            qFatal("a test's own entries were refused");
    }
    void spin(const QList<int> &draws)
    {
        random.draws = draws;
        for (qsizetype i = 0; i < draws.size(); ++i)
            game.spin();
    }
};

} // namespace

class GameTest : public QObject
{
    Q_OBJECT

private slots:
    void startSeedsOnceAndShowsTheCountersAtZero();
    void enterNumberStoresTheEntryAndMovesFocusToAmount_data();
    void enterNumberStoresTheEntryAndMovesFocusToAmount();
    void enterAmountReplacesTheMoneyButNotTheMoneyLeft();
    void spinsScoreAndShowTheirResults_data();
    void spinsScoreAndShowTheirResults();
    void spinWritesTheDisplayInItsOrder_data();
    void spinWritesTheDisplayInItsOrder();
    void resetClearsTheDisplayButKeepsNumberMoneyAndPicture();
    void firstSpinAfterResetCountsAfresh_data();
    void firstSpinAfterResetCountsAfresh();
    void refusedEntriesChangeNothing_data();
    void refusedEntriesChangeNothing();
    void refusalsNameTheEntryAndTheRange_data();
    void refusalsNameTheEntryAndTheRange();
    void playGoesOnPastSixteenBits();
    void aListenerAskingAfterARefusalHearsWhatWasStored_data();
    void aListenerAskingAfterARefusalHearsWhatWasStored();
    void aListenerHearsEverySpin_data();
    void aListenerHearsEverySpin();
    void aListenerHearsWhatWasStoredAndWhatResetKept();
    void withoutAListenerNothingIsWorded();
    void aListenerAskingHearsWhereTheGameStands_data();
    void aListenerAskingHearsWhereTheGameStands();
    void aListenerHearsTheSignOfANumberAsAWord_data();
    void aListenerHearsTheSignOfANumberAsAWord();
};

// The generator is seeded once at start, and the start writes the counters at zero, nothing else.
void GameTest::startSeedsOnceAndShowsTheCountersAtZero()
{
    RecordingView view;
    ScriptedRandom random;
    Game game(view, random, QLocale::c());
    game.start();
    QCOMPARE(random.seeds, 1);
    QCOMPARE(view.log,
             QStringList({u"lblWins=Wins: 0"_s, u"lblSpins=Spins: 0"_s, u"lblPercentage=0.0%"_s}));
    QVERIFY(!view.pictureShown);
    QVERIFY(!view.gameOverMessageVisible());
}

void GameTest::enterNumberStoresTheEntryAndMovesFocusToAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("leading zeros drop") << u"007"_s << 7 << u"7"_s;
    QTest::newRow("half goes to even") << u"12.5"_s << 12 << u"12"_s;
    QTest::newRow("beyond three digits") << u"5000"_s << 5000 << u"5000"_s;
    QTest::newRow("negative") << u"-3"_s << -3 << u"-3"_s;
}

// Enter Number asks in its own words, stores the converted entry, shows it, then hands the
// focus to the amount button so that Enter goes on to the next step.
void GameTest::enterNumberStoresTheEntryAndMovesFocusToAmount()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);

    QCOMPARE(Game::numberPrompt().title, u"Tolvane"_s);
    QCOMPARE(Game::numberPrompt().question, u"Enter the 3-digit number you wish to play"_s);
    GameOnFakeWindow t;
    QCOMPARE(t.game.enterNumber(typed), std::nullopt);

    QCOMPARE(t.game.record().Tolvane, stored);
    QCOMPARE(t.view.log, QStringList({u"lblNumberEntered="_s + shown, u"focus cmdAmount"_s}));
}

// Enter Amount asks in its own words; a second amount replaces the first, and the money-left box
// waits for the next spin.
void GameTest::enterAmountReplacesTheMoneyButNotTheMoneyLeft()
{
    QCOMPARE(Game::amountPrompt().title, u"Enter Amount"_s);
    QCOMPARE(Game::amountPrompt().question, u"Enter amount you wish to play"_s);
    GameOnFakeWindow t;
    QCOMPARE(t.game.enterAmount(u"10"_s), std::nullopt);
    QCOMPARE(t.game.enterAmount(u"20"_s), std::nullopt);

    QCOMPARE(t.game.record().Amount, 20);
    QCOMPARE(t.view.caption(Field::lblAmountEntered), u"20"_s);
    QVERIFY(!t.view.captions.contains(Field::lblAmountLeft));
    QCOMPARE(t.view.amountFocused, 0);

    t.spin({999});
    QCOMPARE(t.view.caption(Field::lblAmountLeft), u"19"_s);
}

void GameTest::spinsScoreAndShowTheirResults_data()
{
    QTest::addColumn<QString>("number"); // empty: nothing entered
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("wins");
    QTest::addColumn<QString>("spins");
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("gameOver");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("beeps");

    QTest::newRow("miss before any entry")
        << QString() << QString() << QList{5} << u"5"_s << u"Wins: 0"_s << u"Spins: 1"_s
        << u"0.0%"_s << u"-1"_s << true << false << 0;
    QTest::newRow("zero matches before any entry")
        << QString() << QString() << QList{0} << u"0"_s << u"Wins: 1"_s << u"Spins: 1"_s
        << u"100.0%"_s << u"499"_s << false << true << 1;
    QTest::newRow("007 matches a draw of 7")
        << u"007"_s << u"10"_s << QList{7} << u"7"_s << u"Wins: 1"_s << u"Spins: 1"_s << u"100.0%"_s
        << u"509"_s << false << true << 1;
    QTest::newRow("one win in three spins")
        << u"42"_s << u"10"_s << QList{1, 42, 2} << u"2"_s << u"Wins: 1"_s << u"Spins: 3"_s
        << u"33.3%"_s << u"507"_s << false << false << 1;
    QTest::newRow("the picture goes at the next spin")
        << u"42"_s << u"10"_s << QList{42, 3} << u"3"_s << u"Wins: 1"_s << u"Spins: 2"_s
        << u"50.0%"_s << u"508"_s << false << false << 1;
    QTest::newRow("one beep per match")
        << u"42"_s << u"10"_s << QList{42, 42, 42} << u"42"_s << u"Wins: 3"_s << u"Spins: 3"_s
        << u"100.0%"_s << u"1507"_s << false << true << 3;
    QTest::newRow("a miss from 1 leaves 0, which is game over")
        << u"42"_s << u"1"_s << QList{3} << u"3"_s << u"Wins: 0"_s << u"Spins: 1"_s << u"0.0%"_s
        << u"0"_s << true << false << 0;
    QTest::newRow("play goes on below zero")
        << u"42"_s << u"1"_s << QList{3, 4, 5} << u"5"_s << u"Wins: 0"_s << u"Spins: 3"_s
        << u"0.0%"_s << u"-2"_s << true << false << 0;
    QTest::newRow("game over stays after a match lifts the money")
        << u"42"_s << u"1"_s << QList{0, 0, 0, 0, 0, 0, 42} << u"42"_s << u"Wins: 1"_s
        << u"Spins: 7"_s << u"14.3%"_s << u"494"_s << true << true << 1;
    QTest::newRow("a number past 999 never matches")
        << u"1000"_s << u"10"_s << QList{0, 999} << u"999"_s << u"Wins: 0"_s << u"Spins: 2"_s
        << u"0.0%"_s << u"8"_s << false << false << 0;
}

// Each spin shows its draw; a match pays 499, shows the coins and beeps; a miss costs 1;
// the counters, share and money follow; at or below zero the game-over message shows for good.
void GameTest::spinsScoreAndShowTheirResults()
{
    QFETCH(QString, number);
    QFETCH(QString, amount);
    QFETCH(QList<int>, draws);

    GameOnFakeWindow t;
    if (!number.isNull())
        t.enter(number, amount);
    t.spin(draws);

    QTEST(t.view.caption(Field::Label1), "drawn");
    QTEST(t.view.caption(Field::lblWins), "wins");
    QTEST(t.view.caption(Field::lblSpins), "spins");
    QTEST(t.view.caption(Field::lblPercentage), "percentage");
    QTEST(t.view.caption(Field::lblAmountLeft), "left");
    QTEST(t.view.gameOverMessageVisible(), "gameOver");
    QTEST(t.view.pictureShown, "picture");
    QTEST(t.view.beeps, "beeps");
    QFETCH(bool, gameOver);
    if (gameOver)
        QCOMPARE(t.view.caption(Field::lblGameOver), GameOverText);
    QCOMPARE(t.game.record().Spins, draws.size());
}

void GameTest::spinWritesTheDisplayInItsOrder_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("match") << 7 << QStringList{u"picture hidden"_s,       u"Label1=7"_s,
                                               u"picture shown"_s,        u"beep"_s,
                                               u"lblWins=Wins: 1"_s,      u"lblSpins=Spins: 1"_s,
                                               u"lblPercentage=100.0%"_s, u"lblAmountLeft=499"_s};
    QTest::newRow("miss into game over")
        << 8 << QStringList{u"picture hidden"_s,    u"Label1=8"_s,
                            u"lblSpins=Spins: 1"_s, u"lblGameOver="_s + GameOverText,
                            u"game over shown"_s,   u"lblPercentage=0.0%"_s,
                            u"lblAmountLeft=-1"_s};
}

// A spin updates the window in a fixed order: picture off, draw, score, counters, message, share,
// money.
void GameTest::spinWritesTheDisplayInItsOrder()
{
    QFETCH(int, draw);

    GameOnFakeWindow t;
    t.game.enterNumber(u"7"_s);
    t.view.log.clear();
    t.spin({draw});
    QTEST(t.view.log, "log");
}

// Reset clears the counters and boxes and hides the message, but the number, the money and the
// coins stay until the next spin, which plays the old number against the old money.
void GameTest::resetClearsTheDisplayButKeepsNumberMoneyAndPicture()
{
    GameOnFakeWindow t;
    t.enter(u"42"_s, u"2"_s);
    t.spin({1, 2, 3, 42});
    QVERIFY(t.view.gameOverMessageVisible());
    QVERIFY(t.view.pictureShown);

    t.game.reset();

    const QMap<Field, QString> cleared{
        {Field::Label1, QString()},           {Field::lblNumberEntered, QString()},
        {Field::lblAmountEntered, QString()}, {Field::lblAmountLeft, QString()},
        {Field::lblWins, u"Wins: 0"_s},       {Field::lblSpins, u"Spins: 0"_s},
        {Field::lblPercentage, u"0.0%"_s},    {Field::lblGameOver, GameOverText},
    };
    QCOMPARE(t.view.captions, cleared);
    QVERIFY(!t.view.gameOverShown);
    QVERIFY(t.view.pictureShown);
    QCOMPARE(t.game.record().Tolvane, 42);
    QCOMPARE(t.game.record().Amount, 498);
    QCOMPARE(t.game.record().Wins, 0);
    QCOMPARE(t.game.record().Spins, 0);

    t.spin({42});
    QCOMPARE(t.view.caption(Field::lblAmountLeft), u"997"_s);
    QCOMPARE(t.view.caption(Field::lblSpins), u"Spins: 1"_s);
}

void GameTest::firstSpinAfterResetCountsAfresh_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("percentage");

    QTest::newRow("miss") << 1 << u"0.0%"_s;
    QTest::newRow("match") << 42 << u"100.0%"_s;
}

// After Reset the share is counted from nothing again.
void GameTest::firstSpinAfterResetCountsAfresh()
{
    GameOnFakeWindow t;
    t.enter(u"42"_s, u"100"_s);
    t.spin({42, 1, 2});
    t.game.reset();
    QFETCH(int, draw);
    t.spin({draw});
    QTEST(t.view.caption(Field::lblPercentage), "percentage");
}

void GameTest::refusedEntriesChangeNothing_data()
{
    QTest::addColumn<bool>("forAmount");
    QTest::addColumn<QString>("typed");

    for (const bool forAmount : {false, true}) {
        const char *prompt = forAmount ? "amount" : "number";
        QTest::addRow("%s: empty", prompt) << forAmount << u""_s;
        QTest::addRow("%s: letters", prompt) << forAmount << u"abc"_s;
        QTest::addRow("%s: too big", prompt) << forAmount << u"40000"_s;
        QTest::addRow("%s: too small", prompt) << forAmount << u"-32769"_s;
    }
}

// An entry that is no number in range leaves the record and every caption as they were, comes
// back refused, and play goes on.
void GameTest::refusedEntriesChangeNothing()
{
    QFETCH(bool, forAmount);
    QFETCH(QString, typed);

    GameOnFakeWindow t;
    t.enter(u"42"_s, u"10"_s);
    t.spin({1, 42});
    const auto captions = t.view.captions;
    const bool gameOverShown = t.view.gameOverMessageVisible();
    const int focused = t.view.amountFocused;

    const std::optional<QString> refusal =
        forAmount ? t.game.enterAmount(typed) : t.game.enterNumber(typed);

    QVERIFY(refusal && !refusal->isEmpty());
    QCOMPARE(t.game.record().Tolvane, 42);
    QCOMPARE(t.game.record().Amount, 508);
    QCOMPARE(t.game.record().Wins, 1);
    QCOMPARE(t.game.record().Spins, 2);
    QCOMPARE(t.view.captions, captions);
    QCOMPARE(t.view.gameOverMessageVisible(), gameOverShown);
    QVERIFY(t.view.pictureShown);
    QCOMPARE(t.view.amountFocused, focused);

    t.spin({42});
    QCOMPARE(t.view.caption(Field::lblAmountLeft), u"1007"_s);
}

void GameTest::refusalsNameTheEntryAndTheRange_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString range = u"\n\nPlease enter a whole number from -32768 to 32767."_s;
    QTest::newRow("empty") << QLocale::c() << u"  "_s << u"Nothing was entered."_s + range;
    QTest::newRow("letters") << QLocale::c() << u" abc "_s << u"“abc” is not a number."_s + range;
    QTest::newRow("out of range") << QLocale::c() << u"40000"_s
                                  << u"“40000” is out of range."_s + range;
    QTest::newRow("German point") << QLocale(QLocale::German) << u"12.5"_s
                                  << u"“12.5” is not a number."_s + range;
    QTest::newRow("long paste is cut")
        << QLocale::c() << QString(500, u'x')
        << u"“"_s + QString(40, u'x') + u"…” is not a number."_s + range;
    // The quote is cut only past its 40 places, and never inside a character: not between the
    // halves of one outside the basic plane, nor between a letter and its accent.
    const auto notANumber = [&range](const QString &quoted) {
        return u"“"_s + quoted + u"” is not a number."_s + range;
    };
    const QString emoji = u"\U0001F600"_s;
    const QString accented = u"e\u0301"_s;
    QTest::newRow("exactly at the limit, whole")
        << QLocale::c() << QString(40, u'x') << notANumber(QString(40, u'x'));
    QTest::newRow("one past the limit, cut")
        << QLocale::c() << QString(41, u'x') << notANumber(QString(40, u'x') + u'…');
    // Blanks around an entry are taken off before it is measured.
    QTest::newRow("at the limit and a blank after, whole")
        << QLocale::c() << QString(40, u'x') + u' ' << notANumber(QString(40, u'x'));
    QTest::newRow("two blanks before, then one under the limit, whole")
        << QLocale::c() << u"  "_s + QString(39, u'x') << notANumber(QString(39, u'x'));
    QTest::newRow("a character outside the basic plane ending at the limit, whole")
        << QLocale::c() << QString(38, u'x') + emoji << notANumber(QString(38, u'x') + emoji);
    QTest::newRow("a character outside the basic plane across the limit, cut before it")
        << QLocale::c() << QString(39, u'x') + emoji << notANumber(QString(39, u'x') + u'…');
    QTest::newRow("an accented letter ending at the limit, whole")
        << QLocale::c() << QString(38, u'x') + accented << notANumber(QString(38, u'x') + accented);
    QTest::newRow("an accent across the limit, cut before its letter")
        << QLocale::c() << QString(39, u'x') + accented << notANumber(QString(39, u'x') + u'…');
}

// The warning says what was typed, what was wrong with it and what would be accepted.
void GameTest::refusalsNameTheEntryAndTheRange()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);

    RecordingView view;
    ScriptedRandom random;
    Game game(view, random, locale);
    const std::optional<QString> refusal = game.enterAmount(typed);
    QVERIFY(refusal);
    QTEST(*refusal, "message");
}

// The counters and the money are not bounded by the entry range: the 32768th spin counts on,
// and the money passes 32767 upwards and -32768 downwards.
void GameTest::playGoesOnPastSixteenBits()
{
    GameOnFakeWindow t;
    t.enter(u"500"_s, u"32500"_s);
    t.spin({500});
    QCOMPARE(t.view.caption(Field::lblAmountLeft), u"32999"_s);

    t.enter(u"500"_s, u"-32768"_s);
    t.spin(QList<int>(32768, 1));
    QCOMPARE(t.view.caption(Field::lblSpins), u"Spins: 32769"_s);
    QCOMPARE(t.view.caption(Field::lblAmountLeft), u"-65536"_s);
    QCOMPARE(t.view.caption(Field::lblPercentage), u"0.0%"_s);
}

void GameTest::aListenerHearsEverySpin_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("a miss") << u"500"_s << QList{12}
                            << QStringList{u"12, no match. Money left, 499."_s};
    QTest::newRow("a match") << u"500"_s << QList{7}
                             << QStringList{u"7, a match! You win. Wins, 1. Money left, 999."_s};
    QTest::newRow("game over once, when it appears")
        << u"2"_s << QList{1, 2, 3, 7}
        << QStringList{u"1, no match. Money left, 1."_s,
                       u"2, no match. Money left, 0. "_s + GameOverText,
                       u"3, no match. Money left, minus 1."_s,
                       u"7, a match! You win. Wins, 1. Money left, 498."_s};
}

// After each spin a listener hears the draw, whether it matched, the wins on a match and the money
// left, and the game-over message once, as it appears.
void GameTest::aListenerHearsEverySpin()
{
    QFETCH(QString, amount);
    QFETCH(QList<int>, draws);

    GameOnFakeWindow t;
    t.view.heard = true;
    t.enter(u"7"_s, amount);
    t.view.announcements.clear();
    t.spin(draws);
    QTEST(t.view.announcements, "heard");
}

// A listener hears what an entry stored, nothing for a refused one (the warning is read instead),
// what Reset cleared and kept, and the game-over message again once it appears after a Reset.
void GameTest::aListenerHearsWhatWasStoredAndWhatResetKept()
{
    GameOnFakeWindow t;
    t.view.heard = true;
    t.enter(u"007"_s, u"1"_s);
    QVERIFY(t.game.enterAmount(u"abc"_s));
    t.spin({3});
    t.game.reset();
    t.spin({4});
    QCOMPARE(t.view.announcements,
             QStringList({u"Your number, 7."_s, u"Amount entered, 1."_s,
                          u"3, no match. Money left, 0. "_s + GameOverText,
                          u"Reset. The counters and boxes are cleared. Your number and money are "
                          u"kept."_s,
                          u"4, no match. Money left, minus 1. "_s + GameOverText}));
}

// Without a screen reader nothing is announced, so that no spin pays for words no one hears.
void GameTest::withoutAListenerNothingIsWorded()
{
    GameOnFakeWindow t;
    t.enter(u"7"_s, u"1"_s);
    t.spin({3, 7});
    t.game.reset();
    t.game.tellWhereTheGameStands();
    QVERIFY(t.view.announcements.isEmpty());
}

void GameTest::aListenerAskingHearsWhereTheGameStands_data()
{
    QTest::addColumn<QString>("number"); // entered before the spins; none if null
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<bool>("reset"); // after the spins
    QTest::addColumn<QString>("heard");

    QTest::newRow("a fresh game")
        << QString() << QString() << QList<int>() << false
        << u"No number entered, so you play 0. No amount entered. Money left, 0. Spins, 0. "
           u"Wins, 0. 0.0 percent of spins won."_s;
    QTest::newRow("after spins")
        << u"7"_s << u"500"_s << QList{12, 7, 3} << false
        << u"Your number, 7. Amount entered, 500. Money left, 997. Spins, 3. Wins, 1. 33.3 "
           u"percent of spins won."_s;
    QTest::newRow("with the game-over message showing")
        << u"7"_s << u"1"_s << QList{12, 3} << false
        << u"Your number, 7. Amount entered, 1. Money left, minus 1. Spins, 2. Wins, 0. 0.0 "
           u"percent of spins won. "_s +
               GameOverText;
    QTest::newRow("after a reset, which keeps the number and money")
        << u"7"_s << u"1"_s << QList{12, 3} << true
        << u"Your number, 7. Amount entered, 1. Money left, minus 1. Spins, 0. Wins, 0. 0.0 "
           u"percent of spins won."_s;
}

// Asked, a listener hears where the game stands, in one announcement: the number played, the
// amount entered, the money left, the spins, the wins, the share won and the game-over message
// while it shows; and nothing on the window changes.
void GameTest::aListenerAskingHearsWhereTheGameStands()
{
    QFETCH(QString, number);
    QFETCH(QString, amount);
    QFETCH(QList<int>, draws);
    QFETCH(bool, reset);

    GameOnFakeWindow t;
    t.view.heard = true;
    if (!number.isNull())
        t.enter(number, amount);
    t.spin(draws);
    if (reset)
        t.game.reset();
    t.view.announcements.clear();
    const QStringList shown = t.view.log;
    t.game.tellWhereTheGameStands();
    QCOMPARE(t.view.announcements.size(), 1);
    QTEST(t.view.announcements.front(), "heard");
    QCOMPARE(t.view.log.size(), shown.size() + 1);
}

void GameTest::aListenerAskingAfterARefusalHearsWhatWasStored_data()
{
    QTest::addColumn<bool>("stored"); // a number and an amount stored before the refusal
    QTest::addColumn<bool>("forAmount");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heard"); // how the announcement starts

    const QString none = u"No number entered, so you play 0. No amount entered."_s;
    const QString kept = u"Your number, 42. Amount entered, 500."_s;
    for (const bool forAmount : {false, true}) {
        const char *prompt = forAmount ? "amount" : "number";
        for (const QString &typed : {u"abc"_s, u"40000"_s, u""_s}) {
            QTest::addRow("%s '%s' refused first", prompt, qPrintable(typed))
                << false << forAmount << typed << none;
            QTest::addRow("%s '%s' refused after entries", prompt, qPrintable(typed))
                << true << forAmount << typed << kept;
        }
    }
}

// A refused entry stores nothing, so F2 still tells the number and the amount last stored, as
// their boxes show them, and says that none was entered only where none was.
void GameTest::aListenerAskingAfterARefusalHearsWhatWasStored()
{
    QFETCH(bool, stored);
    QFETCH(bool, forAmount);
    QFETCH(QString, typed);
    QFETCH(QString, heard);

    GameOnFakeWindow t;
    t.view.heard = true;
    if (stored)
        t.enter(u"42"_s, u"500"_s);
    QVERIFY(forAmount ? t.game.enterAmount(typed) : t.game.enterNumber(typed));
    t.view.announcements.clear();
    t.game.tellWhereTheGameStands();
    QCOMPARE(t.view.announcements.size(), 1);
    const QString said = t.view.announcements.front();
    QVERIFY2(said.startsWith(heard), qPrintable(said));
    for (const Field box : {Field::lblNumberEntered, Field::lblAmountEntered})
        QVERIFY2(said.contains(u", "_s + t.view.caption(box) + u'.') == stored, qPrintable(said));
}

void GameTest::aListenerHearsTheSignOfANumberAsAWord_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("said");
    QTest::newRow("zero") << qint64(0) << u"0"_s;
    QTest::newRow("one below zero") << qint64(-1) << u"minus 1"_s;
    QTest::newRow("the least entry") << qint64(-32768) << u"minus 32768"_s;
    QTest::newRow("the least of all")
        << std::numeric_limits<qint64>::min() << u"minus 9223372036854775808"_s;
    QTest::newRow("the most of all")
        << std::numeric_limits<qint64>::max() << u"9223372036854775807"_s;
}

// A number said to a listener names its sign as a word, which a screen reader speaks as it is,
// where a minus sign would be spoken in the reader's own words; the least value too, whose size
// a qint64 cannot hold.
void GameTest::aListenerHearsTheSignOfANumberAsAWord()
{
    QFETCH(qint64, value);
    QTEST(NumberCaptions(QLocale::c()).wholeNumberSaid(value), "said");
}

QTEST_GUILESS_MAIN(GameTest)
#include "tst_game.moc"
