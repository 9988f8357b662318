// The program's generator of draws, seeded from the clock.
#include "ClockRandom.h"

#include <chrono>
#include <cstdint>

void ClockRandom::seedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Both halves of the tick count, so that runs started a few seconds apart still differ widely.
    m_engine.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int ClockRandom::draw(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(m_engine);
}
