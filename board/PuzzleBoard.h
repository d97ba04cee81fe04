// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include "board/BoardConstants.h"
#include "board/CutSettings.h"
#include "board/JointMasks.h"
#include "board/Piece.h"
#include "board/RandomSource.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <memory>
#include <vector>

namespace tilora {

class Store;

// The pieces of the current puzzle and everything done to them, without any
// drawing: cutting a board picture into interlocking pieces, finding a piece
// by its grid place, stacking, moving, turning and snapping.
class PuzzleBoard {
public:
    // Joint masks are read from `masks` (the main artwork store); every draw
    // (scattering, joint variants, turns) comes from `random`.
    PuzzleBoard(Store& masks, RandomInt random);

    // Cuts the picture into one piece per cell of the grid of the settings'
    // level, column by column, scatters them and, when the settings say so,
    // turns some. The pieces of the earlier puzzle are removed first. Throws
    // TiloraError when a joint mask cannot be read; the board is then left
    // exactly as it was.
    void BuildPuzzle(const QImage& boardPicture, const CutSettings& settings);
    // Removes every piece and forgets the board picture.
    void ClearBoard();

    // The piece cut from that column and row of the grid; nullptr when there is none.
    Piece* FindPiece(int column, int row) const;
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

    // The picture of the current puzzle (null when the board is empty).
    const QImage& BoardPicture() const { return m_boardPicture; }
    int CellWidth() const;
    int CellHeight() const;
    int LastColumn() const { return m_lastColumn; }
    int LastRow() const { return m_rows - 1; }

private:
    enum class JointKind { Side, Bottom };
    static constexpr int kEarlierSide = 0;  // the mask drawn on the left or upper piece
    static constexpr int kLaterSide = 1;    // the mask drawn on the new piece
    static char MaskKindLetter(JointKind kind) { return kind == JointKind::Side ? 'b' : 'd'; }

    // Decodes the level's masks (once per run) and keeps them at hand for the build.
    void LoadMasks(int level);
    const JointMask& LevelMask(JointKind kind, int variant, int side) const;
    // Draws the piece's scatter position and adds it; its bitmap comes later.
    Piece& NewPiece(int column, int row);
    int JointVariant();
    // Draws the variant of the joint between two neighbours and cuts it into both.
    void CutJoint(JointKind kind, Piece& earlier, Piece& later);
    void CopyCell(const QImage& picture, int column, int row, QImage& bitmap) const;
    void TurnPicture(Piece& piece, int quarters);

    JointMaskCache m_masks;
    // The masks of the level being built, by kind, variant and side.
    static constexpr size_t kKinds = 2, kVariants = board::kLastVariant - board::kFirstVariant + 1, kSides = 2;
    std::array<std::array<std::array<const JointMask*, kSides>, kVariants>, kKinds> m_levelMasks{};
    RandomInt m_random;
    std::vector<std::unique_ptr<Piece>> m_stack;  // bottom first
    std::vector<Piece*> m_grid;                   // column by column
    int m_rows = 0;
    int m_level;  // the level whose grid the cell size follows
    int m_lastColumn = -1;
    QImage m_boardPicture;
};

// True when a and b differ by less than kSnapDistance.
bool IsNear(int a, int b);

}  // namespace tilora
