// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/BlockPicture.h"

#include <QPainter>

#include <algorithm>

namespace tilora::e2e {
namespace {

// Channel steps of the colours: red and green number the column and row,
// blue tells a cell from a marker. None is near the board's red.
constexpr int kChannelBase = 30;
constexpr int kChannelStep = 40;
constexpr int kCellBlue = 90;
constexpr int kMarkerBlue = 250;

int ChannelOf(int index) { return kChannelBase + kChannelStep * index; }

// The column or row a channel value numbers; -1 for none.
int IndexOf(int channel) {
    const int offset = channel - kChannelBase;
    if (offset < 0 || offset % kChannelStep != 0 || offset / kChannelStep >= std::max(kColumns, kRows)) return -1;
    return offset / kChannelStep;
}

bool IsCellColour(QRgb pixel) {
    return qBlue(pixel) == kCellBlue && IndexOf(qRed(pixel)) >= 0 && IndexOf(qGreen(pixel)) >= 0;
}

// The cell of the picture whose colour the piece (column, row) shows: cells
// are shifted by the inset as the pieces are, so a piece's own colour fills
// its whole core.
QRect ColourCell(int column, int row) {
    const int left = column == 0 ? 0 : column * kCellSize.width() - kPictureInset;
    const int top = row == 0 ? 0 : row * kCellSize.height() - kPictureInset;
    const int right = column == kColumns - 1 ? kPictureSize.width() : (column + 1) * kCellSize.width() - kPictureInset;
    const int bottom = row == kRows - 1 ? kPictureSize.height() : (row + 1) * kCellSize.height() - kPictureInset;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

QRgb CellColour(int column, int row) { return qRgb(ChannelOf(column), ChannelOf(row), kCellBlue); }
QRgb MarkerColour(int column, int row) { return qRgb(ChannelOf(column), ChannelOf(row), kMarkerBlue); }

QImage MakeBlockPicture() {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            painter.fillRect(ColourCell(c, r), QColor(CellColour(c, r)));
            const QPoint pieceCorner(c * kCellSize.width() - kPictureInset, r * kCellSize.height() - kPictureInset);
            painter.fillRect(QRect(pieceCorner + kMarkerInPiece, QSize(kMarkerSide, kMarkerSide)),
                             QColor(MarkerColour(c, r)));
        }
    return picture;
}

std::optional<QRect> FindMarker(const QImage& board, int column, int row) {
    const QRgb marker = MarkerColour(column, row);
    QRect box;
    int count = 0;
    for (int y = 0; y < board.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(board.constScanLine(y));
        for (int x = 0; x < board.width(); ++x)
            if ((line[x] & RGB_MASK) == (marker & RGB_MASK)) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
    }
    if (count != kMarkerSide * kMarkerSide || box.size() != QSize(kMarkerSide, kMarkerSide)) return std::nullopt;
    return box;
}

std::optional<QPoint> FindPiece(const QImage& board, int column, int row, PieceTurn turn) {
    const std::optional<QRect> marker = FindMarker(board, column, row);
    if (!marker) return std::nullopt;
    // The marker and the core lie in the middle of the piece, so a quarter
    // turn that keeps the top-left corner simply transposes them.
    const auto inPiece = [turn](const QRect& r) {
        return turn == PieceTurn::Upright ? r : QRect(r.y(), r.x(), r.height(), r.width());
    };
    const QPoint corner = marker->topLeft() - inPiece(QRect(kMarkerInPiece, QSize(kMarkerSide, kMarkerSide))).topLeft();
    const QRect core = inPiece(kSolidCore).translated(corner);
    if (!board.rect().contains(core)) return std::nullopt;
    // The core's rim in the piece's own colour: nothing lies over this piece there.
    const QRgb own = CellColour(column, row) & RGB_MASK;
    for (int x = core.left(); x <= core.right(); ++x)
        if ((board.pixel(x, core.top()) & RGB_MASK) != own || (board.pixel(x, core.bottom()) & RGB_MASK) != own)
            return std::nullopt;
    for (int y = core.top(); y <= core.bottom(); ++y)
        if ((board.pixel(core.left(), y) & RGB_MASK) != own || (board.pixel(core.right(), y) & RGB_MASK) != own)
            return std::nullopt;
    return corner;
}

int LongestCellColourRun(const QImage& board) {
    int longest = 0;
    for (int y = 0; y < board.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(board.constScanLine(y));
        int run = 0;
        for (int x = 0; x < board.width(); ++x) {
            run = IsCellColour(line[x]) && x > 0 && line[x] == line[x - 1] ? run + 1 : (IsCellColour(line[x]) ? 1 : 0);
            longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace tilora::e2e
