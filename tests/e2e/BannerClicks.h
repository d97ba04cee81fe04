// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Clicks on the game's banner whose press and release come in one call, as
// a touchpad's tap sends them: a window whose move began on the press would
// follow the pointer afterwards with no button held.
#include <QPoint>

#include <optional>

namespace tilora::e2e {

class Desktop;

// Clicks the banner's plain stretch of the window standing at `corner`
// three times, moving the pointer on by `pointerAfter` after each click, and
// returns where the window stands then: the first place other than `corner`
// a screenshot finds it at, or `corner` when it stayed (or none when it is not
// found). Each step keeps its screenshot.
std::optional<QPoint> CornerAfterBannerClicks(Desktop& desktop, QPoint corner, QPoint pointerAfter);

}  // namespace tilora::e2e
