// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/PuzzleBoard.h"

#include "board/BitmapOps.h"
#include "board/BoardConstants.h"
#include "board/BoardTexts.h"
#include "board/PieceReach.h"
#include "common/TiloraError.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace tilora {
namespace {

using namespace board;

// Quarter turns for each value of the turn draw 0..9.
constexpr int kQuartersForDraw[kTurnDrawMax + 1] = {0, 1, 2, 3, 0, 0, 0, 3, 2, 1};

// Keeps the current puzzle in two lists: the stack owns the pieces in painting order, and the grid
// points to the same pieces by cell. BuildPuzzle fills both, has the cutter give the pieces their
// pictures and then swaps them in, while SetScale cuts the existing pieces again from the kept
// source picture. Lookups by cell go through the grid and lookups by point through the stack.
// Turning and snapping change a piece's place only after or together with a check that it stays
// within reach.
QImage CheckedStretch(const QImage& picture, qreal scale) {
    QImage stretched = StretchedToBoard(picture, scale);
    if (stretched.isNull()) throw std::bad_alloc();  // Qt gives a null picture when memory runs out
    return stretched;
}

// Runs the work; memory running out on the way is told as the game's own error.
template <typename Work>
void RunTellingOutOfMemory(Work&& work) {
    // Only std::bad_alloc is translated; a TiloraError thrown by the work passes through
    // unchanged.
    try {
        work();
    } catch (const std::bad_alloc&) {
        throw TiloraError(texts::kOutOfMemory);
    }
}

}  // namespace

PuzzleBoard::PuzzleBoard(Store& masks, RandomInt random)
    : m_cutter(masks), m_random(std::move(random)), m_level(kInitialLevel) {}

int PuzzleBoard::CellWidth() const { return GridOfLevel(m_level).cellWidth; }
int PuzzleBoard::CellHeight() const { return GridOfLevel(m_level).cellHeight; }

// The new puzzle is made beside the current one, which it replaces only once
// every piece has its picture.
void PuzzleBoard::BuildPuzzle(const QImage& picture, const CutSettings& settings) {
    const int level = settings.level >= kFirstLevel && settings.level <= kLastLevel ? settings.level : m_level;
    RunTellingOutOfMemory([&] {
        m_cutter.PrepareMasks(level, m_scale);
        // The picture already held (cut again with other settings) is not stretched again.
        const bool held = !m_source.isNull() && picture.cacheKey() == m_source.cacheKey();
        // The held stretch is already at m_scale, since SetScale changes both together. Copying
        // the QImage only shares its pixels.
        QImage boardPicture = held ? m_boardPicture : CheckedStretch(picture, m_scale);

        const int columns = kBoardPictureSize.width() / GridOfLevel(level).cellWidth;
        const int rows = kBoardPictureSize.height() / GridOfLevel(level).cellHeight;
        const size_t count = size_t(columns) * size_t(rows);
        std::vector<std::unique_ptr<Piece>> stack;
        std::vector<Piece*> grid;
        stack.reserve(count);
        grid.reserve(count);
        // Column by column: each piece draws its place and the variants of its
        // joints with its left and upper neighbours; then, when the settings say
        // so, every piece draws its turn.
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                // This order gives each piece the grid index column * rows + row that FindPiece
                // computes.
                stack.push_back(NewPiece(c, r));
                Piece& piece = *stack.back();
                grid.push_back(&piece);
                if (c > 0) piece.m_leftJoint = PuzzleCutter::JointVariant(level, m_random(kFirstVariant, kLastVariant));
                if (r > 0) piece.m_upperJoint = PuzzleCutter::JointVariant(level, m_random(kFirstVariant, kLastVariant));
            }
        // Draws 0, 4, 5 and 6 leave a piece upright; each of the other three turns has two draws.
        if (settings.rotate)
            for (auto& piece : stack) piece->m_quarterTurns = kQuartersForDraw[m_random(0, kTurnDrawMax)];
        m_cutter.CutPieces(boardPicture, level, grid, rows);

        // The old pieces pass to the local lists and are destroyed when the lambda ends, so a
        // Piece pointer from the earlier puzzle must not be used after this.
        m_stack.swap(stack);
        m_grid.swap(grid);
        m_rows = rows;
        m_lastColumn = columns - 1;
        m_level = level;
        m_source = picture;
        m_boardPicture = std::move(boardPicture);
    });
}

// The scale and the board picture change only once every piece is cut at the new scale.
void PuzzleBoard::SetScale(qreal scale) {
    if (scale == m_scale) return;
    // With nothing to cut, the scale is just noted; the next BuildPuzzle prepares masks and
    // picture at it.
    if (m_stack.empty()) {
        m_scale = scale;
        return;
    }
    RunTellingOutOfMemory([&] {
        m_cutter.PrepareMasks(m_level, scale);
        // Stretching from the source rather than from the last board picture keeps repeated scale
        // changes from adding up their blur.
        QImage boardPicture = CheckedStretch(m_source, scale);
        m_cutter.CutPieces(boardPicture, m_level, m_grid, m_rows);
        m_scale = scale;
        m_boardPicture = std::move(boardPicture);
    });
}

std::unique_ptr<Piece> PuzzleBoard::NewPiece(int column, int row) {
    const int left = kScatterOrigin + m_random(1, kScatterMaxLeft);
    const int top = kScatterOrigin + m_random(1, kScatterMaxTop);
    // Piece's constructor is private and open to friends only, so std::make_unique could not call
    // it.
    return std::unique_ptr<Piece>(new Piece(column, row, QPoint(left, top)));
}

Piece* PuzzleBoard::FindPiece(int column, int row) const {
    // The row needs its own upper check: with 5 rows, column 0 and row 5 would give index 5, the
    // piece at column 1, row 0. A column too far right gives an index past the end, caught below.
    if (column < 0 || row < 0 || row >= m_rows) return nullptr;
    const size_t index = size_t(column) * size_t(m_rows) + size_t(row);
    return index < m_grid.size() ? m_grid[index] : nullptr;
}

Piece* PuzzleBoard::StepInCellOrder(const Piece* from, int step) const {
    const int columns = LastColumn() + 1;
    const int cells = columns * (LastRow() + 1);
    if (cells <= 0) return nullptr;
    const int start = from ? from->Row() * columns + from->Column() : (step > 0 ? -1 : cells);
    const int next = ((start + step) % cells + cells) % cells;
    // Cell numbers run row by row although the grid is stored by column, so the number is split
    // first: with 5 columns, cell 7 is column 2, row 1.
    return FindPiece(next % columns, next / columns);
}

QPointF PuzzleBoard::PaintedTopLeft(const Piece& piece) const {
    const QPoint cutPlace = PuzzleCutter::CutPlace(m_level, piece.Column(), piece.Row());
    return QPointF(DeviceTopLeft(piece.Pos(), cutPlace, m_scale)) / m_scale;
}

QRect PuzzleBoard::PaintedRect(const Piece& piece) const {
    // toAlignedRect rounds outwards: a picture 20 wide painted at 10.5 covers 10 up to 31, so 21
    // pixels.
    return QRectF(PaintedTopLeft(piece), piece.Picture().deviceIndependentSize()).toAlignedRect();
}

Piece* PuzzleBoard::PieceAt(QPoint point) const {
    // Searching from the back finds the topmost piece first. The whole rectangle counts,
    // see-through parts included.
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
        if ((*it)->Rect().contains(point)) return it->get();
    return nullptr;
}

void PuzzleBoard::TurnPiece(Piece& piece, int angle) {
    // Whole quarters only: 100 degrees count as one turn, and less than 90 or a negative angle
    // does nothing. 450 degrees are five quarters, which turn the picture once.
    const int quarters = angle / kQuarterTurn;
    if (quarters <= 0) return;
    if (const int turns = quarters % 4) {
        // The turned picture is made aside, so when memory runs out the piece keeps its picture,
        // size and turn.
        QImage turned = TurnedClockwise(piece.m_picture, turns);  // keeps the picture's device pixel ratio
        if (turned.isNull()) throw std::bad_alloc();
        piece.m_picture = std::move(turned);
        if (turns % 2) piece.m_size.transpose();
        piece.m_quarterTurns = (piece.m_quarterTurns + turns) % 4;
    }
    // This must follow the size swap, because the reach is judged by the turned rectangle.
    piece.m_pos = WithinReach(piece.Rect());
}

bool PuzzleBoard::RaisePiece(Piece& piece) {
    const auto it = std::find_if(m_stack.begin(), m_stack.end(), [&](const auto& p) { return p.get() == &piece; });
    if (it == m_stack.end() || it + 1 == m_stack.end()) return false;
    // Raising B in A, B, C, D gives A, C, D, B, so the others keep their order. Only the owning
    // pointers move; those in the grid stay valid.
    std::rotate(it, it + 1, m_stack.end());
    return true;
}

bool PuzzleBoard::SnapToNeighbours(Piece& p) {
    p.m_pos = WithinReach(p.Rect());
    // The fallback place is taken after the move into reach, so returning to it is always allowed.
    const QPoint dropped = p.m_pos;
    const int c = p.Column();
    const int r = p.Row();
    bool joined = false;
    const auto joinAt = [&](QPoint topLeft) {
        p.m_pos = topLeft;
        joined = true;
    };
    Piece* n = nullptr;
    // Joined pieces overlap by the joint band. If the width were 100 and the band 10, a piece at
    // 193 would expect its left neighbour at 103; with that neighbour at 100 it would join at 190.
    if (c > 0 && (n = FindPiece(c - 1, r)) && IsNear(p.Top(), n->Top()) &&
        IsNear(p.Left() - p.Width() + kJointBand, n->Left()))
        joinAt({n->Left() + n->Width() - kJointBand, n->Top()});
    if (c + 1 <= m_lastColumn && (n = FindPiece(c + 1, r)) && IsNear(p.Top(), n->Top()) &&
        IsNear(p.Left() + p.Width() - kJointBand, n->Left()))
        joinAt({n->Left() - n->Width() + kJointBand, n->Top()});
    if (r > 0 && (n = FindPiece(c, r - 1)) && IsNear(p.Top() - p.Height() + kJointBand, n->Top()) &&
        IsNear(p.Left(), n->Left()))
        joinAt({n->Left(), n->Top() + n->Height() - kJointBand});
    if (r + 1 < m_rows && (n = FindPiece(c, r + 1)) && IsNear(p.Top() + p.Height() - kJointBand, n->Top()) &&
        IsNear(p.Left(), n->Left()))
        joinAt({n->Left(), n->Top() - n->Height() + kJointBand});
    // Only the final place is judged, so a failure undoes the joins with all neighbours at once.
    if (joined && !IsWithinReach(p.Rect())) {
        p.m_pos = dropped;
        joined = false;
    }
    return joined;
}

bool IsNear(int a, int b) { return std::abs(a - b) < board::kSnapDistance; }

QImage StretchedToBoard(const QImage& picture, qreal scale) {
    QImage board(qRound(board::kBoardPictureSize.width() * scale), qRound(board::kBoardPictureSize.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    if (board.isNull()) return board;
    ResampleBilinear(picture, board);
    // The ratio lets Qt treat the enlarged picture as board-sized: at scale 2, two pixels count as
    // one logical pixel.
    board.setDevicePixelRatio(scale);
    return board;
}

}  // namespace tilora
