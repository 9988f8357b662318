#include "ClockRandom.h"
#include "Game.h"

#include <QList>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

class RandomTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsCoverTheWholeWheelAndNothingElse();
    void gamesStartedAMomentApartSpinDifferently();
};

// A spin draws every number from 0 to 999, the ends included, and nothing outside them, so that
// every number a player can pick can win.
void RandomTest::drawsCoverTheWholeWheelAndNothingElse()
{
    ClockRandom random;
    random.seedFromClock();
    QList<int> seen(Game::DrawCount, 0);
    for (int i = 0; i < 30'000; ++i) {
        const int drawn = random.draw(Game::DrawCount);
        QVERIFY2(drawn >= 0 && drawn <= 999, qPrintable(QString::number(drawn)));
        ++seen[drawn];
    }
    // Thirty thousand fair draws leave some number out once in ten billion runs.
    for (int number = 0; number < Game::DrawCount; ++number)
        QVERIFY2(seen[number] > 0, qPrintable(u"%1 was never drawn"_s.arg(number)));
}

// Two games started a couple of milliseconds apart play different draws: the seed takes the
// clock's fine ticks, not only its seconds.
void RandomTest::gamesStartedAMomentApartSpinDifferently()
{
    ClockRandom first;
    ClockRandom second;
    first.seedFromClock();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    second.seedFromClock();
    QList<int> firstDraws;
    QList<int> secondDraws;
    for (int i = 0; i < 10; ++i) {
        firstDraws << first.draw(Game::DrawCount);
        secondDraws << second.draw(Game::DrawCount);
    }
    QVERIFY(firstDraws != secondDraws);
}

QTEST_GUILESS_MAIN(RandomTest)
#include "tst_random.moc"
