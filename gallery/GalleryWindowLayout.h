// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Every place, size, colour and font size of the gallery window, in pixels.
// Font sizes are character heights in pixels (the designed point sizes at 96
// dots per inch), as in the main window.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "common/widgets/FocusRing.h"

namespace tilora::gallery::layout {

// The window.
inline constexpr QSize kWindowSize{644, 554};
inline constexpr QColor kWindowColour{232, 232, 0};
inline constexpr int kDefaultFontPx = 11;  // Tahoma 8 pt

// The banner: moves the window; the logo and the title are painted into its picture.
inline constexpr QRect kBannerRect{0, 0, 644, 49};
// The ring round the control that has the keyboard focus, as in the main
// window: dark outside, yellow inside, one of them clear on any background.
inline constexpr FocusRing kFocusRing{QColor(20, 20, 20), QColor(255, 238, 23), 2};
inline constexpr QRect kCloseButtonRect{596, 0, 48, 48};
inline constexpr QRect kLogoRect{394, 3, 151, 43};

// The browser and the cover over it.
inline constexpr QRect kBrowserPanelRect{2, 49, 640, 503};
inline constexpr QColor kBrowserPanelColour{128, 128, 128};
// The browser is wider and taller than its panel and shifted left, so its
// scroll bars lie outside the panel and are never seen.
inline constexpr QRect kBrowserRect{-10, 0, 1042, 532};
inline constexpr QRect kCoverRect{0, 0, 641, 505};
inline constexpr QColor kCoverColour{255, 255, 255};
inline constexpr QRect kLoadingTextRect{16, 252, 601, 16};
inline constexpr QRect kRetryTextRect{16, 288, 601, 49};
inline constexpr int kCoverFontPx = 13;  // Tahoma 10 pt bold
inline constexpr QColor kRetryTextColour{196, 98, 0};
// The keyboard's highlight around a picture link of the page: thick and
// bright, so that a child sees it on every picture and on the page.
inline constexpr int kHighlightWidthPx = 6;
inline constexpr int kHighlightOffsetPx = 3;
inline constexpr QColor kHighlightColour{255, 64, 0};

// The banner title: the dark copies, drawn in this order, then the light one on top.
inline constexpr int kTitleFontPx = 35;  // Verdana 26 pt bold
inline constexpr QColor kTitleOutlineColour{54, 54, 54};
inline constexpr QPoint kTitleOutlineOffsets[] = {{51, 4}, {49, 2}, {49, 4}, {51, 2}};
inline constexpr QColor kTitleColour{233, 233, 233};
inline constexpr QPoint kTitlePosition{50, 3};

}  // namespace tilora::gallery::layout
