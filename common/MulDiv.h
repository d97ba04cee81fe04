// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <cstdint>

namespace tilora {

// a * b / c with a 64-bit intermediate, rounded to the nearest integer with
// halves away from zero. Returns -1 when c is 0, as the classic helper does.
constexpr int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t num = int64_t(a) * int64_t(b);
    const int64_t den = c;
    const bool negative = (num < 0) != (den < 0);
    const uint64_t n = num < 0 ? uint64_t(-num) : uint64_t(num);
    const uint64_t d = den < 0 ? uint64_t(-den) : uint64_t(den);
    const int64_t q = int64_t((n + d / 2) / d);
    return int(negative ? -q : q);
}

}  // namespace tilora
