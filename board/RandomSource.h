// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <functional>

namespace tilora {

// Draws a uniformly distributed integer from low to high, both included.
// The board takes one so that tests can fix its draws.
using RandomInt = std::function<int(int low, int high)>;

// The game's generator: a Mersenne twister seeded once from the clock.
RandomInt ClockSeededRandom();

}  // namespace tilora
