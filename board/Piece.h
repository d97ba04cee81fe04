// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tilora {

// One puzzle piece: its grid place, the joints it shares with its left and
// upper neighbours, how it lies on the board and its picture. Its place,
// size and turn are in logical pixels; its picture has the board's device
// scale as its device pixel ratio, so it is painted at the piece's size with
// every device pixel of its own. Only the board and its cutter change a piece.
class Piece {
public:
    // Its place in the grid the picture was cut in, counted from 0 at the top left.
    int Column() const { return m_column; }
    int Row() const { return m_row; }
    // The picture as painted: premultiplied ARGB32, see-through where the
    // joints cut it away and beyond the board picture's edges.
    const QImage& Picture() const { return m_picture; }
    int Left() const { return m_pos.x(); }
    int Top() const { return m_pos.y(); }
    QPoint Pos() const { return m_pos; }
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    QRect Rect() const { return {m_pos, m_size}; }
    // Quarter turns clockwise from upright, 0 to 3.
    int QuarterTurns() const { return m_quarterTurns; }

private:
    friend class PuzzleBoard;
    friend class PuzzleCutter;
    Piece(int column, int row, QPoint pos) : m_column(column), m_row(row), m_pos(pos) {}

    int m_column;
    int m_row;
    // The variants of the joints with the left and upper neighbours; kNoJoint without one.
    int m_leftJoint = 0;
    int m_upperJoint = 0;
    QPoint m_pos;
    QSize m_size;
    int m_quarterTurns = 0;
    QImage m_picture;
};

}  // namespace tilora
