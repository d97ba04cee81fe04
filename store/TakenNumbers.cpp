// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "store/TakenNumbers.h"

#include <iterator>

namespace tilora::store {

// Keeps the runs disjoint with a free number between neighbours: Take extends or joins runs that
// touch the number, and Release shortens or splits one. SmallestFree relies on this and looks at
// the first run alone.
void TakenNumbers::Take(qint64 number) {
    const auto next = m_runs.upper_bound(number);
    auto run = m_runs.end();
    if (next != m_runs.begin()) {
        const auto previous = std::prev(next);
        if (previous->second >= number) return;  // already taken
        if (previous->second == number - 1) {
            previous->second = number;
            run = previous;
        }
    }
    if (run == m_runs.end()) run = m_runs.emplace_hint(next, number, number);
    // With runs 1-3 and 5-7, taking 4 first stretches 1-3 to 1-4, then joins it to 5-7 as 1-7.
    if (next != m_runs.end() && next->first == number + 1) {
        run->second = next->second;
        m_runs.erase(next);
    }
}

void TakenNumbers::Release(qint64 number) {
    const auto next = m_runs.upper_bound(number);
    if (next == m_runs.begin()) return;
    const auto run = std::prev(next);
    const qint64 last = run->second;
    if (last < number) return;  // not taken
    if (run->first == number)
        m_runs.erase(run);
    else
        run->second = number - 1;
    // Releasing 5 from 4-7 leaves 4-4 above and adds 6-7 here.
    if (last > number) m_runs.emplace_hint(next, number + 1, last);
}

qint64 TakenNumbers::SmallestFree() const {
    const auto first = m_runs.begin();
    return first != m_runs.end() && first->first == 1 ? first->second + 1 : 1;
}

}  // namespace tilora::store
