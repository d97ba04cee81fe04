// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include "board/BoardConstants.h"
#include "board/CutSettings.h"
#include "board/Piece.h"
#include "board/PuzzleCutter.h"
#include "board/RandomSource.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <memory>
#include <vector>

namespace tilora {

class Store;

// The pieces of the current puzzle and everything done to them, without any
// drawing: a new puzzle's pieces drawn and scattered, finding a piece by its
// grid place, stacking, moving, turning, snapping and keeping every piece
// within reach. Every rule is in logical pixels; the device scale only
// decides how many pixels the pieces' pictures have (PuzzleCutter).
class PuzzleBoard {
public:
    // Joint masks are read from `masks` (the main artwork store); every draw
    // (scattering, joint variants, turns) comes from `random`.
    PuzzleBoard(Store& masks, RandomInt random);

    // Stretches the picture (of any size) to the board picture at the device
    // scale and cuts it into one piece per cell of the grid of the settings'
    // level, column by column, scatters them and, when the settings say so,
    // turns some; they replace the pieces of the earlier puzzle. Throws
    // TiloraError when a joint mask cannot be read or memory runs out; the
    // board is then left exactly as it was.
    void BuildPuzzle(const QImage& picture, const CutSettings& settings);

    // The device pixels a logical pixel has on the screen the board shows on
    // (1 until told). A new scale cuts the pieces again from the picture,
    // each keeping its place, its turn and its place in the stack. Throws
    // TiloraError when a joint mask cannot be read or memory runs out;
    // nothing changes then.
    void SetScale(qreal scale);
    qreal Scale() const { return m_scale; }

    // The piece cut from that column and row of the grid; nullptr when there is none.
    Piece* FindPiece(int column, int row) const;
    // The piece after `from` (step 1) or before it (step -1) in the order of
    // the picture's cells, row by row, going round at either end. From no
    // piece, the first (step 1) or the last (step -1). nullptr on an empty board.
    Piece* StepInCellOrder(const Piece* from, int step) const;
    // Where the panel paints a piece's picture, in logical pixels: on the
    // device pixel DeviceTopLeft gives, so that pieces joined as they were
    // cut show the board picture without a seam at every scale. Within a
    // device pixel or two of the piece's place; at scale 1 its place.
    QPointF PaintedTopLeft(const Piece& piece) const;
    // The logical pixels the painted picture touches: its rectangle at the
    // device scale, grown to whole logical pixels.
    QRect PaintedRect(const Piece& piece) const;

    // The topmost piece whose rectangle contains the point; nullptr if none.
    Piece* PieceAt(QPoint point) const;
    // Pieces in stacking order, bottom first.
    const std::vector<std::unique_ptr<Piece>>& Pieces() const { return m_stack; }

    // Turns clockwise by angle / 90 quarter turns, keeping the top-left corner
    // unless the turned piece would be out of reach (IsWithinReach): it is then
    // moved back by the shortest move that brings it within reach.
    void TurnPiece(Piece& piece, int angle);
    // Puts the piece on top of the stack; false when it already was.
    bool RaisePiece(Piece& piece);
    void MovePiece(Piece& piece, QPoint topLeft) { piece.m_pos = topLeft; }
    // Every release of a piece ends here. A piece dropped out of reach is
    // first moved back by the shortest move that brings it within reach (one
    // within reach stays where it was dropped); then it is aligned with a grid
    // neighbour whose joining edge lies within kSnapDistance: left, right,
    // upper, lower, each test seeing the position the previous ones left.
    // A place beside a neighbour that is itself half off the board, where the
    // piece would be out of reach, is not taken. True when the piece joined
    // at least one neighbour.
    bool SnapToNeighbours(Piece& piece);

    // The picture the current puzzle was made from, as it was given (null
    // when the board is empty): the best picture the game holds.
    const QImage& SourcePicture() const { return m_source; }
    // That picture stretched to the board at the device scale (its device
    // pixel ratio), what the pieces are cut from.
    const QImage& BoardPicture() const { return m_boardPicture; }
    int CellWidth() const;
    int CellHeight() const;
    int LastColumn() const { return m_lastColumn; }
    int LastRow() const { return m_rows - 1; }

private:
    // A piece of that grid place at a drawn scatter position; its picture comes later.
    std::unique_ptr<Piece> NewPiece(int column, int row);

    PuzzleCutter m_cutter;
    RandomInt m_random;
    std::vector<std::unique_ptr<Piece>> m_stack;  // bottom first
    std::vector<Piece*> m_grid;                   // column by column
    int m_rows = 0;
    int m_level;  // the level whose grid the cell size follows
    int m_lastColumn = -1;
    qreal m_scale = 1;
    QImage m_source;
    QImage m_boardPicture;
};

// True when a and b differ by less than kSnapDistance.
bool IsNear(int a, int b);

// The picture stretched to the board picture's size times the scale, opaque
// in Format_ARGB32_Premultiplied (what the pieces are cut from as it is)
// with the scale as its device pixel ratio. A null picture when memory runs out.
QImage StretchedToBoard(const QImage& picture, qreal scale);

}  // namespace tilora
