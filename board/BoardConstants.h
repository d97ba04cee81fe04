// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QColor>
#include <QRgb>
#include <QSize>
#include <Qt>

#include <cstddef>

// Fixed values of the puzzle board: the grid of each difficulty level, the
// geometry of pieces and joints, scattering, snapping and the board panel.
namespace tilora::board {

// The board picture in logical pixels: the picture of a puzzle is stretched
// to this size times the device scale.
inline constexpr QSize kBoardPictureSize(840, 620);

struct LevelGrid {
    int cellWidth;
    int cellHeight;
    char maskPrefix;  // first letter of the level's joint-mask names
};

// Levels 1, 2 and 3; an 840 x 620 picture gives 5 x 5, 10 x 10 and 20 x 20 cells.
inline constexpr LevelGrid kLevelGrids[] = {{168, 124, 'l'}, {84, 62, 's'}, {42, 31, 't'}};
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 3;
constexpr const LevelGrid& GridOfLevel(int level) { return kLevelGrids[level - kFirstLevel]; }
// The cell size before the first puzzle is that of level 2.
inline constexpr int kInitialLevel = 2;

// A piece is this much wider and higher than its cell: the strip it shares
// with each neighbour, where the joint masks decide which piece shows a pixel.
inline constexpr int kJointBand = 20;
// A piece shows the picture from this far up and left of its cell: half the
// joint band, so that the pieces of a row overhang both outer edges of the
// picture alike. Their parts beyond the picture are see-through.
inline constexpr int kPictureInset = kJointBand / 2;
// Level 3 side masks sit this many pixels higher than the piece.
inline constexpr int kFineSideMaskOffset = -10;
inline constexpr int kFineLevel = 3;
inline constexpr int kFineLevelVariant = 3;
inline constexpr int kFirstVariant = 1;
inline constexpr int kLastVariant = 3;
// A piece's joint on a side without neighbour.
inline constexpr int kNoJoint = 0;

// New pieces land at kScatterOrigin + a draw from 1 to the maximum.
inline constexpr int kScatterOrigin = 20;
inline constexpr int kScatterMaxLeft = 799;
inline constexpr int kScatterMaxTop = 519;
// The turn draw: 0..9, of which 1/9 give one quarter turn, 2/8 two, 3/7 three.
inline constexpr int kTurnDrawMax = 9;
inline constexpr int kQuarterTurn = 90;
// The buttons that drag a piece and the one that turns it; any other button
// (a mouse's side buttons) does nothing on the board.
inline constexpr Qt::MouseButtons kDragButtons = Qt::LeftButton | Qt::MiddleButton;
inline constexpr Qt::MouseButton kTurnButton = Qt::RightButton;
// A finger has no right button: holding it still on a piece this long turns
// the piece as a right press does. Moving it further than the slop first
// makes the touch an ordinary drag.
inline constexpr int kLongPressMs = 600;
inline constexpr int kLongPressSlop = 8;

// A dropped piece snaps when its joining edge is closer than this.
inline constexpr int kSnapDistance = 20;

// A released or turned piece keeps at least this much of its solid core on
// the board, where a finger or pointer can take it again. The core is the
// piece without the joint band along each edge, where the joints cut the
// piece away: a patch there always shows the picture. A core smaller than
// this (the finest level's) stays on the board whole.
inline constexpr QSize kReachPatch(40, 40);

inline constexpr QSize kPanelSize(966, 662);
inline constexpr QRgb kPanelColour = qRgb(213, 3, 3);

// The keyboard's cursor on the board: the arrows move it this far, with
// Shift held one pixel.
inline constexpr int kCursorStep = 10;
inline constexpr int kCursorFineStep = 1;
// Its ring is about a fingertip wide, a light line inside a dark one, so that
// it shows on the red board and on every picture.
inline constexpr int kCursorDiameter = 40;
inline constexpr int kCursorDarkWidth = 6;
inline constexpr int kCursorLightWidth = 2;
inline constexpr QRgb kCursorDarkColour = qRgb(0, 0, 0);
inline constexpr QRgb kCursorLightColour = qRgb(255, 255, 255);
// A screen reader may read an announcement's text some moments after it was
// made: the board keeps this many of the latest for it.
inline constexpr size_t kKeptAnnouncements = 8;

}  // namespace tilora::board
