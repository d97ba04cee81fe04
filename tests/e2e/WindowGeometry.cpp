// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {
namespace {

constexpr int kWindowTopOnX = 2;

}  // namespace

// Holds only for a window centred across the screen. Each width is halved on its own and rounded
// down, so a screen 1025 wide counts as 1024.
QPoint WindowCornerOnX(const QImage& screen) { return {screen.width() / 2 - kWindowSize.width() / 2, kWindowTopOnX}; }

QImage BoardOf(const QImage& screen) { return screen.copy(QRect(WindowCornerOnX(screen) + kBoardInWindow, kBoardSize)); }

double ShareNotEmpty(const QImage& board) {
    qint64 covered = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) covered += (board.pixel(x, y) & RGB_MASK) != (kEmptyBoard & RGB_MASK);
    return double(covered) / double(qint64(board.width()) * board.height());
}

QPoint EmptySpot(const QImage& board) {
    constexpr int kClearance = 6;
    // Searches upwards from the bottom, each row from the left. The bounds keep the whole 13 by 13
    // square inside the picture: at height 100 the first y is 93, whose square ends at row 99.
    for (int y = board.height() - 1 - kClearance; y > kClearance; y -= kClearance)
        for (int x = kClearance; x < board.width() - kClearance; x += kClearance) {
            bool empty = true;
            for (int dy = -kClearance; dy <= kClearance && empty; ++dy)
                for (int dx = -kClearance; dx <= kClearance && empty; ++dx)
                    empty = (board.pixel(x + dx, y + dy) & RGB_MASK) == (kEmptyBoard & RGB_MASK);
            if (empty) return {x, y};
        }
    // No clear square was found: the bottom right pixel is returned unchecked, so it may be
    // covered.
    return {board.width() - 1, board.height() - 1};
}

std::optional<QPoint> FindWindowByEmptyBoard(const QImage& screen) {
    // The first row from the top with a wide enough run counts as the board's top row, so that row
    // must be uncovered or the corner comes out too low.
    for (int y = 0; y < screen.height(); ++y) {
        // Reading the row as QRgb needs a screenshot with 32 bits a pixel.
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        int run = 0;
        for (int x = 0; x < screen.width(); ++x) {
            run = (row[x] & RGB_MASK) == (kEmptyBoard & RGB_MASK) ? run + 1 : 0;
            // The board's right edge is the window's: measure from there.
            const bool runEnds = x + 1 == screen.width() || (row[x + 1] & RGB_MASK) != (kEmptyBoard & RGB_MASK);
            if (run >= kBoardSize.width() && runEnds)
                return QPoint(x + 1 - kWindowSize.width(), y - kBoardInWindow.y());
        }
    }
    return std::nullopt;
}

}  // namespace tilora::e2e
