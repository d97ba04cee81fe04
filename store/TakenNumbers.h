// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QtGlobal>

#include <map>

namespace tilora::store {

// A set of positive whole numbers kept as runs of consecutive numbers, so that
// the smallest number not in the set is found in logarithmic time however
// many numbers are taken.
class TakenNumbers {
public:
    void Take(qint64 number);
    void Release(qint64 number);
    void Clear() { m_runs.clear(); }
    // The smallest number from 1 up that is not taken.
    qint64 SmallestFree() const;

private:
    std::map<qint64, qint64> m_runs;  // first number of a run -> its last number
};

}  // namespace tilora::store
