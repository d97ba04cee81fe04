// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/StartPlace.h"

#include <algorithm>

namespace tilora {

// Halves each length before subtracting, so a stretch of 4 and a window of 3 give 1; both start
// places build on this.
int CentredStart(int stretch, int window) { return stretch / 2 - window / 2; }

QPoint StartPlace(const QRect& available, QSize window, int top) {
    // With 20 pixels of spare height a top of 50 becomes 20. top must not be negative, or clamp's
    // bounds cross.
    return {available.left() + CentredStart(available.width(), window.width()),
            available.top() + std::clamp(available.height() - window.height(), 0, top)};
}

QPoint CentredStartPlace(const QRect& available, QSize window) {
    return StartPlace(available, window, std::max(0, CentredStart(available.height(), window.height())));
}

}  // namespace tilora
