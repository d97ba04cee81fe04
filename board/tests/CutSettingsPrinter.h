// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// How a failure prints the cut settings it compared: "level 3, turned".
#include <ostream>

#include "board/CutSettings.h"

namespace tilora {

inline void PrintTo(const CutSettings& settings, std::ostream* out) {
    *out << "level " << settings.level << (settings.rotate ? ", turned" : ", upright");
}

}  // namespace tilora
