// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/RandomSource.h"

#include <chrono>
#include <memory>
#include <random>

namespace tilora {

// Returns a function whose copies all share one engine, so each copy carries on the same sequence
// instead of repeating another's draws.
RandomInt ClockSeededRandom() {
    const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
    auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(seed));
    // Needs low <= high, as the distribution is undefined otherwise; each draw advances the shared
    // engine without a lock, so calls must not overlap across threads.
    return [engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*engine); };
}

}  // namespace tilora
