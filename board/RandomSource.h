#pragma once
#include <functional>

namespace tilora {

// Draws a uniformly distributed integer from low to high, both included.
// The board takes one so that tests can fix its draws.
using RandomInt = std::function<int(int low, int high)>;

// The game's generator: a Mersenne twister seeded once from the clock.
RandomInt ClockSeededRandom();

}  // namespace tilora
