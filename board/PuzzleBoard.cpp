// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/PuzzleBoard.h"

#include "board/BitmapOps.h"
#include "board/BoardConstants.h"
#include "board/PieceReach.h"
#include "board/VectorClones.h"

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

// True when the 24-bit row holds a pixel of exactly the colour key. Looks at
// every pixel without stopping early, so that the loop runs in vector registers.
TILORA_VECTOR_CLONES bool HasKeyPixel(const uchar* row, int width) {
    int found = 0;
    for (int x = 0; x < width; ++x) found += IsKeyPixel(row + x * kBytesPerPixel);
    return found > 0;
}

// The board picture in 24 bits with no pixel of the colour key, so that no
// part of the child's picture turns see-through on a piece: such pixels are
// shown in the all but equal kNudgedKey. Copies only when it has to.
QImage CuttablePicture(const QImage& boardPicture) {
    QImage picture = boardPicture.convertToFormat(QImage::Format_BGR888);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        if (!HasKeyPixel(picture.constScanLine(y), width)) continue;
        uchar* row = picture.scanLine(y);  // the first write detaches from the caller's picture
        for (int x = 0; x < width; ++x)
            if (IsKeyPixel(row + x * kBytesPerPixel)) row[x * kBytesPerPixel] = uchar(qBlue(kNudgedKey));
    }
    return picture;
}

// A row of `width` pixels of the colour key, blue, green, red.
std::vector<uchar> KeyRow(int width) {
    std::vector<uchar> row(size_t(width) * kBytesPerPixel);
    for (size_t i = 0; i < row.size(); i += kBytesPerPixel) {
        row[i] = uchar(qBlue(kColourKey));
        row[i + 1] = uchar(qGreen(kColourKey));
        row[i + 2] = uchar(qRed(kColourKey));
    }
    return row;
}

// Quarter turns for each value of the turn draw 0..9.
constexpr int kQuartersForDraw[kTurnDrawMax + 1] = {0, 1, 2, 3, 0, 0, 0, 3, 2, 1};

QSize TurnedSize(QSize size, int quarters) { return quarters % 2 ? size.transposed() : size; }

// The picture turned clockwise by `quarters` (1 to 3) quarter turns in one
// pass, written into `turned`, a bitmap of the turned size.
void TurnInto(const QImage& picture, int quarters, QImage& turned) {
    if (quarters == 2)
        RotateHalf(picture, turned);
    else
        RotateQuarter(quarters == 1 ? kQuarterTurn : -kQuarterTurn, picture, turned);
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
    m_keyRow = KeyRow(CellWidth() + kJointBand);

    const QImage picture = CuttablePicture(boardPicture);
    const int columns = picture.width() / CellWidth();
    m_rows = picture.height() / CellHeight();
    m_lastColumn = columns - 1;
    const size_t pieces = size_t(columns) * size_t(m_rows);
    m_grid.reserve(pieces);
    m_stack.reserve(pieces);

    // Every draw and every bitmap first, in the order of the cutting, column
    // by column; then the pixels of each piece, which depend on nothing but
    // its own plan.
    std::vector<PiecePlan> plans(pieces);
    const auto planOf = [&](int c, int r) -> PiecePlan& { return plans[size_t(c) * size_t(m_rows) + size_t(r)]; };
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < m_rows; ++r) {
            PiecePlan& plan = planOf(c, r);
            plan.piece = &NewPiece(c, r);
            plan.column = c;
            plan.row = r;
            if (c > 0) plan.leftJoint = planOf(c - 1, r).rightJoint = JointVariant();
            if (r > 0) plan.upperJoint = planOf(c, r - 1).lowerJoint = JointVariant();
        }
    // Each piece's bitmaps in the size it ends up in, turned or not.
    const QSize pieceSize(CellWidth() + kJointBand, CellHeight() + kJointBand);
    for (PiecePlan& plan : plans) {
        if (settings.rotate) plan.quarters = kQuartersForDraw[m_random(0, kTurnDrawMax)];
        const QSize size = TurnedSize(pieceSize, plan.quarters);
        plan.piece->m_quarterTurns = plan.quarters;
        plan.piece->m_picture = m_spareBitmaps.Take(size, QImage::Format_BGR888);
        plan.shown = m_spareBitmaps.Take(size, QImage::Format_ARGB32_Premultiplied);
    }
    m_spareBitmaps.Clear();

    // A piece that is turned is cut in this bitmap first, which stays in the cache from piece to piece.
    QImage unturned;
    for (PiecePlan& plan : plans) ShapePiece(picture, plan, unturned);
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
    const int sx = column * CellWidth() - kPictureInset;
    const int sy = row * CellHeight() - kPictureInset;
    const int firstInside = std::clamp(-sx, 0, bitmap.width());
    const int endInside = std::clamp(picture.width() - sx, firstInside, bitmap.width());
    const size_t rowBytes = m_keyRow.size();
    const size_t before = size_t(firstInside) * kBytesPerPixel;
    const size_t inside = size_t(endInside - firstInside) * kBytesPerPixel;
    const size_t after = rowBytes - before - inside;
    uchar* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    const int height = bitmap.height();
    const uchar* from = picture.constBits() + (sx + firstInside) * kBytesPerPixel;
    const qsizetype pictureStride = picture.bytesPerLine();
    const int pictureHeight = picture.height();
    for (int y = 0; y < height; ++y) {
        uchar* to = bits + y * stride;
        const bool rowInside = sy + y >= 0 && sy + y < pictureHeight;
        if (!rowInside) {
            std::memcpy(to, m_keyRow.data(), rowBytes);
            continue;
        }
        // Most pieces lie wholly inside the picture: no call for an empty margin.
        if (before > 0) std::memcpy(to, m_keyRow.data(), before);
        std::memcpy(to + before, from + (sy + y) * pictureStride, inside);
        if (after > 0) std::memcpy(to + before + inside, m_keyRow.data(), after);
    }
}

void PuzzleBoard::ShapePiece(const QImage& picture, PiecePlan& plan, QImage& unturned) const {
    const bool turned = plan.quarters != 0;
    const QSize pieceSize(CellWidth() + kJointBand, CellHeight() + kJointBand);
    if (turned && unturned.size() != pieceSize) {
        unturned = QImage(pieceSize, QImage::Format_BGR888);
        if (unturned.isNull()) throw std::bad_alloc();  // Qt gives a null picture when memory runs out
    }
    QImage& bitmap = turned ? unturned : plan.piece->m_picture;
    CopyCell(picture, plan.column, plan.row, bitmap);
    // Each joint cuts into both of its pieces, the "later" mask into the right
    // or lower one, the "earlier" mask into the left or upper one. A piece
    // takes its masks in the order of a cutting column by column: its left and
    // upper joints as it is cut, its lower one when the piece below is cut,
    // its right one with the next column. Where masks overlap, the order
    // decides the pixels, so it stays that of the cutting.
    const int sideY = m_level == kFineLevel ? kFineSideMaskOffset : 0;
    if (plan.leftJoint != kNoJoint)
        DrawJointMask(LevelMask(JointKind::Side, plan.leftJoint, kLaterSide), bitmap, QPoint(0, sideY));
    if (plan.upperJoint != kNoJoint)
        DrawJointMask(LevelMask(JointKind::Bottom, plan.upperJoint, kLaterSide), bitmap, QPoint(0, 0));
    if (plan.lowerJoint != kNoJoint) {
        const JointMask& mask = LevelMask(JointKind::Bottom, plan.lowerJoint, kEarlierSide);
        DrawJointMask(mask, bitmap, QPoint(0, bitmap.height() - mask.size.height()));
    }
    if (plan.rightJoint != kNoJoint) {
        const JointMask& mask = LevelMask(JointKind::Side, plan.rightJoint, kEarlierSide);
        DrawJointMask(mask, bitmap, QPoint(bitmap.width() - mask.size.width(), sideY));
    }
    // Turned and made ready to paint while its pixels are still in the cache.
    if (turned) TurnInto(bitmap, plan.quarters, plan.piece->m_picture);
    plan.piece->RefreshShown(std::move(plan.shown));
}

int PuzzleBoard::JointVariant() {
    const int drawn = m_random(kFirstVariant, kLastVariant);
    return m_level == kFineLevel ? kFineLevelVariant : drawn;
}

void PuzzleBoard::ClearBoard() {
    for (auto& piece : m_stack) {
        m_spareBitmaps.Give(std::move(piece->m_picture));
        m_spareBitmaps.Give(std::move(piece->m_shown));
    }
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
    QImage turned = m_spareBitmaps.Take(TurnedSize(piece.m_picture.size(), turns), QImage::Format_BGR888);
    TurnInto(piece.m_picture, turns, turned);
    m_spareBitmaps.Give(std::exchange(piece.m_picture, std::move(turned)));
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
