// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/PuzzleBoard.h"

#include "board/BitmapOps.h"
#include "board/BoardConstants.h"
#include "board/PieceReach.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace tilora {
namespace {

using namespace board;

constexpr int kBytesPerPixel = 3;  // blue, green, red

const LevelGrid& GridOf(int level) { return kLevelGrids[level - kFirstLevel]; }

bool IsKeyPixel(const uchar* bgr) {
    return (bgr[0] == qBlue(kColourKey)) & (bgr[1] == qGreen(kColourKey)) & (bgr[2] == qRed(kColourKey));
}

// The board picture in 24 bits with no pixel of the colour key, so that no
// part of the child's picture turns see-through on a piece: such pixels are
// shown in the all but equal kNudgedKey.
QImage CuttablePicture(const QImage& boardPicture) {
    QImage picture = boardPicture.convertToFormat(QImage::Format_BGR888);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < width; ++x)
            if (IsKeyPixel(row + x * kBytesPerPixel)) row[x * kBytesPerPixel] = uchar(qBlue(kNudgedKey));
    }
    return picture;
}

// Quarter turns for each value of the turn draw 0..9.
constexpr int kQuartersForDraw[kTurnDrawMax + 1] = {0, 1, 2, 3, 0, 0, 0, 3, 2, 1};

// Qt gives a null picture when memory runs out.
QImage NewBitmap(QSize size) {
    QImage bitmap(size, QImage::Format_BGR888);
    if (bitmap.isNull()) throw std::bad_alloc();
    return bitmap;
}

}  // namespace

PuzzleBoard::PuzzleBoard(Store& masks, RandomInt random)
    : m_masks(masks), m_random(std::move(random)), m_level(kInitialLevel) {}

int PuzzleBoard::CellWidth() const { return GridOf(m_level).cellWidth; }
int PuzzleBoard::CellHeight() const { return GridOf(m_level).cellHeight; }

void PuzzleBoard::BuildPuzzle(const QImage& boardPicture, const CutSettings& settings) {
    const int level = settings.level >= kFirstLevel && settings.level <= kLastLevel ? settings.level : m_level;
    LoadMasks(level);  // a missing mask fails here, before the board changes
    ClearBoard();
    m_level = level;
    m_boardPicture = boardPicture;

    const QImage picture = CuttablePicture(boardPicture);
    const int columns = picture.width() / CellWidth();
    m_rows = picture.height() / CellHeight();
    m_lastColumn = columns - 1;
    const size_t pieces = size_t(columns) * size_t(m_rows);
    m_grid.reserve(pieces);
    m_stack.reserve(pieces);

    // Column by column: each piece draws its place and the variants of its
    // left and upper joints, which cut into it and into those neighbours.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < m_rows; ++r) {
            Piece& piece = NewPiece(c, r);
            piece.m_picture = NewBitmap({CellWidth() + kJointBand, CellHeight() + kJointBand});
            CopyCell(picture, c, r, piece.m_picture);
            if (c > 0) CutJoint(JointKind::Side, *FindPiece(c - 1, r), piece);
            if (r > 0) CutJoint(JointKind::Bottom, *FindPiece(c, r - 1), piece);
        }
    // Every piece has all its joints now: turned, when the settings say so, and made ready to paint.
    for (auto& piece : m_stack) {
        if (settings.rotate) TurnPicture(*piece, kQuartersForDraw[m_random(0, kTurnDrawMax)]);
        piece->RefreshShown();
    }
}

void PuzzleBoard::LoadMasks(int level) {
    const int firstVariant = level == kFineLevel ? kFineLevelVariant : kFirstVariant;
    m_levelMasks = {};
    for (const JointKind kind : {JointKind::Side, JointKind::Bottom})
        for (int variant = firstVariant; variant <= kLastVariant; ++variant)
            for (const int side : {kEarlierSide, kLaterSide})
                m_levelMasks[size_t(kind)][size_t(variant - kFirstVariant)][size_t(side)] =
                    &m_masks.Get(JointMaskName(GridOf(level).maskPrefix, MaskKindLetter(kind), variant, side));
}

const JointMask& PuzzleBoard::LevelMask(JointKind kind, int variant, int side) const {
    return *m_levelMasks[size_t(kind)][size_t(variant - kFirstVariant)][size_t(side)];
}

Piece& PuzzleBoard::NewPiece(int column, int row) {
    const int left = kScatterOrigin + m_random(1, kScatterMaxLeft);
    const int top = kScatterOrigin + m_random(1, kScatterMaxTop);
    m_stack.push_back(std::unique_ptr<Piece>(new Piece(column, row, QPoint(left, top))));
    m_grid.push_back(m_stack.back().get());
    return *m_stack.back();
}

void PuzzleBoard::CopyCell(const QImage& picture, int column, int row, QImage& bitmap) const {
    // The piece shows the picture from (column * CellWidth - inset, row * CellHeight - inset),
    // so the band by which a row of pieces is wider than the picture is split over both
    // outer edges. What lies beyond the picture is see-through, as the cut-away parts of
    // the joints are.
    bitmap.fill(QColor(kColourKey));
    const QRect cell(column * CellWidth() - kPictureInset, row * CellHeight() - kPictureInset, bitmap.width(),
                     bitmap.height());
    const QRect inside = cell.intersected(picture.rect());
    const size_t rowBytes = size_t(inside.width()) * kBytesPerPixel;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(bitmap.scanLine(y - cell.top()) + (inside.left() - cell.left()) * kBytesPerPixel,
                    picture.constScanLine(y) + inside.left() * kBytesPerPixel, rowBytes);
}

// Each joint cuts into both of its pieces, the "later" mask into the right or
// lower one, the "earlier" mask into the left or upper one. A piece takes its
// masks in the order of the cutting: its left and upper joints as it is cut,
// its lower one when the piece below is cut, its right one with the next
// column. Where masks overlap, the order decides the pixels.
void PuzzleBoard::CutJoint(JointKind kind, Piece& earlier, Piece& later) {
    const int variant = JointVariant();
    const int sideY = m_level == kFineLevel ? kFineSideMaskOffset : 0;
    const JointMask& laterMask = LevelMask(kind, variant, kLaterSide);
    const JointMask& earlierMask = LevelMask(kind, variant, kEarlierSide);
    QImage& before = earlier.m_picture;
    if (kind == JointKind::Side) {
        DrawJointMask(laterMask, later.m_picture, QPoint(0, sideY));
        DrawJointMask(earlierMask, before, QPoint(before.width() - earlierMask.size.width(), sideY));
    } else {
        DrawJointMask(laterMask, later.m_picture, QPoint(0, 0));
        DrawJointMask(earlierMask, before, QPoint(0, before.height() - earlierMask.size.height()));
    }
}

int PuzzleBoard::JointVariant() {
    const int drawn = m_random(kFirstVariant, kLastVariant);
    return m_level == kFineLevel ? kFineLevelVariant : drawn;
}

void PuzzleBoard::ClearBoard() {
    m_grid.clear();
    m_stack.clear();
    m_rows = 0;
    m_boardPicture = QImage();
}

Piece* PuzzleBoard::FindPiece(int column, int row) const {
    if (column < 0 || row < 0 || row >= m_rows) return nullptr;
    const size_t index = size_t(column) * size_t(m_rows) + size_t(row);
    return index < m_grid.size() ? m_grid[index] : nullptr;
}

Piece* PuzzleBoard::PieceAt(QPoint point) const {
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
        if ((*it)->Rect().contains(point)) return it->get();
    return nullptr;
}

void PuzzleBoard::TurnPicture(Piece& piece, int quarters) {
    const int turns = quarters % 4;
    if (turns == 0) return;
    QImage turned = TurnedClockwise(piece.m_picture, turns);
    if (turned.isNull()) throw std::bad_alloc();
    piece.m_picture = std::move(turned);
    piece.m_quarterTurns = (piece.m_quarterTurns + turns) % 4;
}

void PuzzleBoard::TurnPiece(Piece& piece, int angle) {
    const int quarters = angle / kQuarterTurn;
    if (quarters <= 0) return;
    TurnPicture(piece, quarters);
    piece.RefreshShown();
    piece.m_pos = WithinReach(piece.Rect());
}

bool PuzzleBoard::RaisePiece(Piece& piece) {
    const auto it = std::find_if(m_stack.begin(), m_stack.end(), [&](const auto& p) { return p.get() == &piece; });
    if (it == m_stack.end() || it + 1 == m_stack.end()) return false;
    std::rotate(it, it + 1, m_stack.end());
    return true;
}

bool PuzzleBoard::SnapToNeighbours(Piece& p) {
    p.m_pos = WithinReach(p.Rect());
    const QPoint dropped = p.m_pos;
    const int c = p.Column();
    const int r = p.Row();
    bool joined = false;
    const auto joinAt = [&](QPoint topLeft) {
        p.m_pos = topLeft;
        joined = true;
    };
    Piece* n = nullptr;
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
    if (joined && !IsWithinReach(p.Rect())) {
        p.m_pos = dropped;
        joined = false;
    }
    return joined;
}

bool IsNear(int a, int b) { return std::abs(a - b) < board::kSnapDistance; }

}  // namespace tilora
