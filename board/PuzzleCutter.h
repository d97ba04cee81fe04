// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include "board/BoardConstants.h"
#include "board/JointMasks.h"
#include "board/Piece.h"

#include <QImage>
#include <QString>

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace tilora {

class Store;

// Cuts a board picture into the pictures of its pieces: each cell copied
// with its share of the joint bands, its joints cut away by their masks,
// turned as the piece lies. Works at any device scale: the rules stay in
// logical pixels, the pictures have scale times as many pixels a side.
class PuzzleCutter {
public:
    // At the board's own scale the joint masks are read from `masks` (the
    // main artwork store); at any other they are drawn from their shapes.
    explicit PuzzleCutter(Store& masks) : m_store(masks) {}

    // Makes the level's masks ready at the scale: each is decoded or drawn
    // once per run and kept. Throws TiloraError when a mask cannot be read.
    void PrepareMasks(int level, qreal scale);

    // The variant a joint of the level takes for a draw from kFirstVariant
    // to kLastVariant: the finest level has one shape only.
    static int JointVariant(int level, int drawn);

    // Where the piece of that column and row of the level's grid lies when
    // the puzzle is assembled, in logical pixels of the board picture: its
    // picture is cut from there, kPictureInset up and left of its cell.
    static QPoint CutPlace(int level, int column, int row);

    // Gives every piece of `grid` (column by column, `rows` a column) its
    // picture cut from `boardPicture`, the board picture at the scale of the
    // last PrepareMasks, which was for `level`, in premultiplied ARGB32 as
    // StretchedToBoard makes it. Each picture is premultiplied ARGB32 with
    // the scale as its device pixel ratio, turned by the piece's quarter turns.
    // Throws std::bad_alloc when memory runs out; no piece has changed then.
    void CutPieces(const QImage& boardPicture, int level, const std::vector<Piece*>& grid, int rows);

private:
    enum class JointKind { Side, Bottom };
    static constexpr int kEarlierSide = 0;  // the mask cut into the left or upper piece
    static constexpr int kLaterSide = 1;    // the mask cut into the right or lower one

    const JointMask& Mask(char prefix, JointKind kind, int variant, int side);
    const JointMask& LevelMask(JointKind kind, int variant, int side) const;
    // `step` is how many device pixels the later piece starts after the earlier one.
    void CutJoint(JointKind kind, int variant, int level, int step, QImage& earlier, QImage& later) const;

    Store& m_store;
    qreal m_scale = 1;
    // Every mask decoded or drawn so far, by name and scale; a kept mask stays at its address.
    std::map<std::pair<QString, qreal>, JointMask> m_masks;
    // The masks of the level being cut, by kind, variant and side.
    static constexpr size_t kKinds = 2, kVariants = board::kLastVariant - board::kFirstVariant + 1, kSides = 2;
    std::array<std::array<std::array<const JointMask*, kSides>, kVariants>, kKinds> m_levelMasks{};
};

// The device pixel at which the picture of a piece cut at `cutPlace` starts
// when the piece's top-left corner lies at `topLeft` (both logical): the
// cut's own first pixel, the cut place rounded, plus the way from there,
// rounded as one. Pieces that lie as they were cut, or were moved alike,
// keep their cut pixels' places to one another at every scale, so that
// joined pieces show no seam.
QPoint DeviceTopLeft(QPoint topLeft, QPoint cutPlace, qreal scale);

}  // namespace tilora
