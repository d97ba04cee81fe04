// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Colours compared with room for rounding, or for what a lossy step shifts.
#include <QColor>

#include <cstdlib>

namespace tilora::testkit {

// Whether red, green and blue each differ by at most tolerance.
inline bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace tilora::testkit
