// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A board picture made to be found again on the screen: at the easy level
// (5 x 5 pieces) every piece shows its own flat colour with a small marker
// square of another colour of its own in the middle, so a screenshot tells
// where each uncovered piece lies, to the pixel.
#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace tilora::e2e {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr QSize kPictureSize{840, 620};
// Easy-level pieces: one cell plus the 20-pixel strip shared with a neighbour.
inline constexpr QSize kCellSize{168, 124};
inline constexpr int kJointBand = 20;
inline constexpr QSize kPieceSize{kCellSize.width() + kJointBand, kCellSize.height() + kJointBand};
// A piece shows the picture from 10 pixels up and left of its cell.
inline constexpr int kPictureInset = 10;
// The marker: this square, at this place inside an unturned piece.
inline constexpr int kMarkerSide = 24;
inline constexpr QPoint kMarkerInPiece{82, 60};
// Inside a piece, away from the strips the joints cut, only its own colour shows.
inline constexpr QRect kSolidCore{kJointBand, kJointBand, kCellSize.width() - kJointBand, kCellSize.height() - kJointBand};

QRgb CellColour(int column, int row);
QRgb MarkerColour(int column, int row);

// The 840 x 620 picture; being exactly the board size, the game cuts it as it is.
QImage MakeBlockPicture();

// How a piece lies: as cut, or turned a quarter clockwise about its top-left corner.
enum class PieceTurn { Upright, Quarter };

// Where the piece (column, row) lies on the board (its top-left corner), if
// its marker shows whole and turned as asked, ringed by the piece's own
// colour along its solid core: no other turn of the piece could show that ring.
std::optional<QPoint> FindPiece(const QImage& board, int column, int row, PieceTurn turn = PieceTurn::Upright);

// Where the marker of (column, row) shows whole, whatever the piece's turn.
std::optional<QRect> FindMarker(const QImage& board, int column, int row);

// The longest horizontal run of one cell colour: pieces that keep whole
// cells give long runs, small pieces only short ones.
int LongestCellColourRun(const QImage& board);

}  // namespace tilora::e2e
