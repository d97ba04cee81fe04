// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once

namespace tilora {

// How a picture is cut into a puzzle.
struct CutSettings {
    // 1 easy (5 x 5 = 25 pieces), 2 medium (10 x 10 = 100), 3 hard (20 x 20 =
    // 400); see board::kLevelGrids. A level outside 1..3 keeps the cell size
    // of the previous puzzle.
    int level = 1;
    // Some pieces start turned by a quarter, half or three-quarter turn.
    bool rotate = false;

    friend bool operator==(const CutSettings&, const CutSettings&) = default;
};

}  // namespace tilora
