// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Fixed values of the built-in artwork: picture sizes, the places where one
// picture is cut out of another, and the colours that the program treats as
// keys. Every number the generator relies on lives here.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tilora::art {

// Pixels of exactly this colour are see-through in the main window.
inline constexpr QRgb kWindowKey = 0xFFDD3086;  // RGB(221,48,134)

// Main window pictures.
inline constexpr QSize kBannerSize{1018, 102};
inline constexpr QSize kStripSize{53, 662};
inline constexpr QSize kWindowButtonSize{49, 50};
inline constexpr QSize kToolButtonSize{102, 32};
inline constexpr QSize kSettingsPanelSize{489, 373};
inline constexpr QSize kTickBoxSize{40, 40};
inline constexpr QSize kMainLogoSize{252, 72};

// The see-through hole of the banner must lie inside this area.
inline constexpr QRect kBannerHoleArea{QPoint(51, 0), QPoint(101, 57)};
// The window buttons sit over these areas of the banner.
inline constexpr QPoint kCloseButtonAt{969, 0};
inline constexpr QPoint kMinimiseButtonAt{969, 51};

// Gallery window pictures.
inline constexpr QSize kGalleryBannerSize{644, 49};
inline constexpr QSize kGalleryButtonSize{48, 48};
inline constexpr QSize kGalleryLogoSize{151, 43};
inline constexpr QPoint kGalleryCloseButtonAt{596, 0};

// Id of the banner's element that outlines the see-through hole.
inline constexpr char kHoleElementId[] = "hole";

}  // namespace tilora::art
