// The rules alone, with a window that shows nothing: what one spin costs the game itself.

#include "Game.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

class SilentView final : public GameView
{
public:
    void setCaption(Field, const QString &) override {}
    void showGameOver(bool) override {}
    void showPicture(bool) override {}
    void focusAmountButton() override {}
    void beep() override {}
    bool isHeard() const override { return false; }
    void announce(const QString &) override {}
};

// The largest stake an entry allows.
const QString Stake = u"32767"_s;

// Draws 0, 1, ..., 999 over and over: against the player's number 0, one spin in a thousand
// matches, as in play.
class CyclingRandom final : public RandomSource
{
public:
    void seedFromClock() override {}
    int draw(int count) override { return m_next++ % count; }

private:
    int m_next = 0;
};

const QLocale English(QLocale::English, QLocale::UnitedStates);

// With money on the table. Even 32000 losses in a row leave some of the stake, so the stake is
// laid again, untimed, before it can run out.
void spinWithStake(benchmark::State &state)
{
    SilentView view;
    CyclingRandom random;
    Game game(view, random, English);
    constexpr int SpinsPerStake = 32000;
    int spins = 0;
    game.enterAmount(Stake);
    for (auto _ : state) {
        game.spin();
        if (++spins == SpinsPerStake) {
            state.PauseTiming();
            game.enterAmount(Stake);
            spins = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(spinWithStake);

// No amount ever entered: every spin also writes the game-over message.
void spinOutOfMoney(benchmark::State &state)
{
    SilentView view;
    CyclingRandom random;
    Game game(view, random, English);
    for (auto _ : state)
        game.spin();
}
BENCHMARK(spinOutOfMoney);

} // namespace

BENCHMARK_MAIN();
