// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>

namespace tilora {

class PuzzleBoard;

// The picture as painted, key-coloured pixels transparent and all others
// opaque, into `shown`, which is reused when it is premultiplied ARGB of the
// picture's size.
void WriteKeyedImage(const QImage& picture, QImage& shown);

// One puzzle piece: its 24-bit picture, its grid place and its position on
// the board. Picture pixels of the colour key are see-through; Shown() is the
// picture ready to paint, with those pixels transparent, and always follows
// the picture. Only the board changes a piece.
class Piece {
public:
    // Its place in the grid the picture was cut in, counted from 0 at the top left.
    int Column() const { return m_column; }
    int Row() const { return m_row; }
    const QImage& Picture() const { return m_picture; }
    const QImage& Shown() const { return m_shown; }
    int Left() const { return m_pos.x(); }
    int Top() const { return m_pos.y(); }
    QPoint Pos() const { return m_pos; }
    int Width() const { return m_picture.width(); }
    int Height() const { return m_picture.height(); }
    QRect Rect() const { return {m_pos, m_picture.size()}; }
    // Quarter turns clockwise from upright, 0 to 3.
    int QuarterTurns() const { return m_quarterTurns; }

private:
    friend class PuzzleBoard;
    Piece(int column, int row, QPoint pos);
    // Rebuilds Shown() from the picture.
    void RefreshShown() { WriteKeyedImage(m_picture, m_shown); }

    int m_column;
    int m_row;
    QImage m_picture;  // Format_BGR888
    QImage m_shown;    // Format_ARGB32_Premultiplied
    QPoint m_pos;
    int m_quarterTurns = 0;
};


}  // namespace tilora
