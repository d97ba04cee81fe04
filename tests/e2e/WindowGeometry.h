// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The game's window as a user sees it from outside: where its board and its
// buttons are, in window pixels, and the colour of an empty board.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace tilora::e2e {

inline constexpr QSize kWindowSize{1018, 764};
inline constexpr QPoint kBoardInWindow{52, 102};
inline constexpr QSize kBoardSize{966, 662};
inline constexpr QRgb kEmptyBoard = qRgb(213, 3, 3);
// Banner pixels of this colour are the window's see-through hole.
inline constexpr QRgb kKeyColour = qRgb(221, 48, 134);
inline constexpr QPoint kGetPictureButton{175, 86};  // "Pobierz", 124..226 x 70..102
inline constexpr QPoint kOpenButton{282, 86};        // "Otwórz", 231..333 x 70..102
inline constexpr QPoint kPrintButton{389, 86};       // "Drukuj", 338..440 x 70..102
inline constexpr QPoint kDifficultyButton{497, 86};  // "Trudność", 446..548 x 70..102
inline constexpr QPoint kCloseButton{993, 25};       // 969..1017 x 0..49
inline constexpr QPoint kMinimiseButton{993, 76};    // 969..1017 x 51..100
// The settings panel opens at this place on the board.
inline constexpr QPoint kSettingsOnBoard{265, 96};
// The preview thumbnail in the banner; the mouse over it shows the enlarged
// preview in this part of the window.
inline constexpr QPoint kPreviewThumbnail{609, 64};
inline constexpr QRect kEnlargedPreview{560, 102, 420, 310};
// A plain stretch of the banner, away from its buttons, logo and hole.
inline constexpr QPoint kBannerGrip{850, 12};
// The dinosaur's see-through hole lies inside this part of the banner.
inline constexpr QRect kHoleArea{51, 0, 51, 58};

// The gallery window, in its own pixels: its size, a plain stretch of its
// banner, its close button's centre, and the panel that shows the gallery page.
inline constexpr QSize kGalleryWindowSize{644, 554};
inline constexpr QPoint kGalleryBannerGrip{200, 20};
inline constexpr QPoint kGalleryCloseCentre{620, 24};
inline constexpr QRect kGalleryPagePanel{2, 49, 640, 503};
// The gallery page's background and its pictures' white frames.
inline constexpr QRgb kGalleryPageBackground = qRgb(255, 251, 224);
inline constexpr QRgb kGalleryPictureFrame = qRgb(255, 255, 255);

// On X (no window manager) the window stands at (screen width / 2 - 509, 2).
QPoint WindowCornerOnX(const QImage& screen);
// The board of a window standing where it does on X.
QImage BoardOf(const QImage& screen);
// How much of a board shows something other than empty board, from 0 to 1.
double ShareNotEmpty(const QImage& board);

// A board point far from every piece (the empty board's colour around it).
QPoint EmptySpot(const QImage& board);

// The window's top-left corner, found by the first screen row that holds a
// whole row of empty board: wherever a compositor placed the window.
std::optional<QPoint> FindWindowByEmptyBoard(const QImage& screen);

}  // namespace tilora::e2e
