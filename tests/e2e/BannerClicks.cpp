// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/BannerClicks.h"

#include <QImage>
#include <QString>

#include "tests/e2e/Desktop.h"
#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {
namespace {

constexpr int kClicks = 3;
constexpr int kFollowTimeoutMs = 2000;  // a window that follows the pointer has done so by then

}  // namespace

std::optional<QPoint> CornerAfterBannerClicks(Desktop& desktop, QPoint corner, QPoint pointerAfter) {
    const QPoint grip = corner + kBannerGrip;
    for (int click = 1; click <= kClicks; ++click) {
        if (!desktop.Click(grip) || !desktop.MoveTo(grip + pointerAfter)) return std::nullopt;
        const QImage screen = desktop.ShotWhen(
            QStringLiteral("clicked-%1").arg(click),
            [corner](const QImage& s) { return FindWindowByEmptyBoard(s) != corner; }, kFollowTimeoutMs);
        if (FindWindowByEmptyBoard(screen) != corner) return FindWindowByEmptyBoard(screen);
    }
    return corner;
}

}  // namespace tilora::e2e
