#pragma once

#include "GameView.h"
#include "NumberCaptions.h"
#include "RandomSource.h"

#include <QLocale>

#include <optional>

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
public:
    static constexpr int DrawCount = 1000; // a spin draws 0..999
    static constexpr int MatchPrize = 499;
    static constexpr int MissCost = 1;

    Game(GameView &view, RandomSource &random, const QLocale &locale);

    const GameRecord &record() const { return m_record; }

    // Seeds the generator, once, and writes the counters' start captions.
    void start();
    void enterNumber();
    void enterAmount();
    void spin();
    void reset();

private:
    // Prompts and converts; nullopt, with the player told why, when there is nothing to store.
    std::optional<qint16> askWholeNumber(const QString &message, const QString &title);
    void showCountersAtZero();

    GameView &m_view;
    RandomSource &m_random;
    QLocale m_locale;
    NumberCaptions m_captions;
    GameRecord m_record;
};
