// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/MulDiv.h"

#include <gtest/gtest.h>

using tilora::MulDiv;

struct MulDivCase { int a, b, c, expected; };

TEST(MulDiv, RoundsHalvesAwayFromZero) {
    const MulDivCase cases[] = {
        {620, 620, 840, 458},      // 457.619...
        {1, 1, 2, 1},              // 0.5 goes up
        {-1, 1, 2, -1},            // -0.5 goes down
        {3, 1, 2, 2},              // 1.5
        {5, 1, 2, 3},              // 2.5 (not to even)
        {839, 65536, 840, 65458},  // the resize step of a 840-wide picture onto 840
        {1, 65536, 840, 78},
        {2000000000, 3, 4, 1500000000},  // needs the 64-bit product
    };
    for (const auto& k : cases) EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.expected) << k.a << "*" << k.b << "/" << k.c;
}

TEST(MulDiv, ZeroDivisorGivesMinusOne) { EXPECT_EQ(MulDiv(5, 5, 0), -1); }
