#pragma once

#include "GameView.h"
#include "NumberCaptions.h"
#include "RandomSource.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>

// What an entry prompt shows: its title, and the question above its one-line field.
struct EntryPrompt
{
    QString title;
    QString question;
};

// One game: the player's number, the money and the counters. Entries stay within
// -32768..32767; the counters and the money are wide enough never to overflow in play.
struct GameRecord
{
    qint16 Tolvane = 0;
    qint64 Wins = 0;
    qint64 Spins = 0;
    qint64 Amount = 0;
};

// What the window's load and each game button do to the record and to the display.
// Every procedure runs to its end and shows its results only through the view.
class Game
{
    Q_DECLARE_TR_FUNCTIONS(Game)

public:
    static constexpr int DrawCount = 1000; // a spin draws 0..999
    static constexpr int MatchPrize = 499;
    static constexpr int MissCost = 1;

    Game(GameView &view, RandomSource &random, const QLocale &locale);

    const GameRecord &record() const { return m_record; }

    static EntryPrompt numberPrompt();
    static EntryPrompt amountPrompt();

    // Seeds the generator, once, and writes the counters' start captions.
    void start();
    // Each takes the text typed into its prompt and stores it. An entry that is no whole number
    // in range changes nothing and comes back as the refusal to show the player; nullopt means
    // stored. A cancelled prompt is never handed over.
    std::optional<QString> enterNumber(QStringView typed);
    std::optional<QString> enterAmount(QStringView typed);
    void spin();
    void reset();
    // Tells a listener where the game stands, as a sighted player sees it at a glance: the number
    // played, the amount entered, the money left, the counters and the game-over message.
    void tellWhereTheGameStands();

private:
    void showCountersAtZero();
    // Pieces of what a listener is told, each a sentence.
    QString yourNumberSaid() const;
    QString amountEnteredSaid() const;
    QString moneyLeftSaid() const;
    QString winsSaid() const;

    GameView &m_view;
    RandomSource &m_random;
    QLocale m_locale;
    NumberCaptions m_captions;
    QString m_gameOverMessage; // in the player's language, worded once
    QString m_gameOverSaid;    // the same for the ear
    GameRecord m_record;
    bool m_gameOverShowing = false; // the message is up, so a listener has heard it
    bool m_numberEntered = false;
    std::optional<qint64> m_amountEntered;
};
