// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/PuzzleCutter.h"

#include "art/ItemImages.h"
#include "art/JointShapes.h"
#include "board/BitmapOps.h"

#include <new>
#include <utility>

namespace tilora {
namespace {

using namespace board;

// A mask drawn at a scale of its own has each pixel sampled this many times
// a side, so that the piece's edges come out smooth.
constexpr int kMaskSamplesPerSide = 4;

int Scaled(int logical, qreal scale) { return qRound(logical * scale); }
QPoint Scaled(QPoint logical, qreal scale) { return {Scaled(logical.x(), scale), Scaled(logical.y(), scale)}; }

}  // namespace

void PuzzleCutter::PrepareMasks(int level, qreal scale) {
    const int firstVariant = level == kFineLevel ? kFineLevelVariant : kFirstVariant;
    decltype(m_levelMasks) masks{};
    m_scale = scale;
    for (const JointKind kind : {JointKind::Side, JointKind::Bottom})
        for (int variant = firstVariant; variant <= kLastVariant; ++variant)
            for (const int side : {kEarlierSide, kLaterSide})
                masks[size_t(kind)][size_t(variant - kFirstVariant)][size_t(side)] =
                    &Mask(GridOfLevel(level).maskPrefix, kind, variant, side);
    m_levelMasks = masks;
}

const JointMask& PuzzleCutter::Mask(char prefix, JointKind kind, int variant, int side) {
    const char kindLetter = kind == JointKind::Side ? art::kSideJoint : art::kBottomJoint;
    const QString name = art::JointMaskName(prefix, kindLetter, variant, side);
    auto found = m_masks.find({name, m_scale});
    if (found != m_masks.end()) return found->second;
    const QImage image = m_scale == 1 ? LoadPngItem(m_store, name)
                                      : art::JointMaskImage(art::FindTabGroup(prefix, kindLetter), variant, side,
                                                            m_scale, kMaskSamplesPerSide);
    // Qt gives a null picture when memory runs out: a mask that would cut
    // nothing is never kept.
    if (image.isNull()) throw std::bad_alloc();
    return m_masks.emplace(std::pair(name, m_scale), MakeJointMask(image)).first->second;
}

const JointMask& PuzzleCutter::LevelMask(JointKind kind, int variant, int side) const {
    return *m_levelMasks[size_t(kind)][size_t(variant - kFirstVariant)][size_t(side)];
}

int PuzzleCutter::JointVariant(int level, int drawn) { return level == kFineLevel ? kFineLevelVariant : drawn; }

QPoint PuzzleCutter::CutPlace(int level, int column, int row) {
    const LevelGrid& cells = GridOfLevel(level);
    return {column * cells.cellWidth - kPictureInset, row * cells.cellHeight - kPictureInset};
}

QPoint DeviceTopLeft(QPoint topLeft, QPoint cutPlace, qreal scale) {
    return Scaled(cutPlace, scale) + Scaled(topLeft - cutPlace, scale);
}

// Each joint cuts into both of its pieces, the "later" mask into the right or
// lower one, the "earlier" mask into the left or upper one. Both masks end
// where the joint band ends in the later piece, counted from where that
// piece starts: the earlier piece's own rounded size may be a device pixel
// more or less, and a mask placed from it would leave a gap.
void PuzzleCutter::CutJoint(JointKind kind, int variant, int level, int step, QImage& earlier, QImage& later) const {
    const JointMask& laterMask = LevelMask(kind, variant, kLaterSide);
    const JointMask& earlierMask = LevelMask(kind, variant, kEarlierSide);
    const int bandEnd = step + Scaled(kJointBand, m_scale);
    if (kind == JointKind::Side) {
        const int sideY = Scaled(level == kFineLevel ? kFineSideMaskOffset : 0, m_scale);
        CutJointMask(laterMask, later, QPoint(0, sideY));
        CutJointMask(earlierMask, earlier, QPoint(bandEnd - earlierMask.size.width(), sideY));
    } else {
        CutJointMask(laterMask, later, QPoint(0, 0));
        CutJointMask(earlierMask, earlier, QPoint(0, bandEnd - earlierMask.size.height()));
    }
}

void PuzzleCutter::CutPieces(const QImage& boardPicture, int level, const std::vector<Piece*>& grid, int rows) {
    Q_ASSERT(boardPicture.format() == QImage::Format_ARGB32_Premultiplied);
    const LevelGrid& cells = GridOfLevel(level);
    const QSize size(cells.cellWidth + kJointBand, cells.cellHeight + kJointBand);
    const QSize deviceSize(Scaled(size.width(), m_scale), Scaled(size.height(), m_scale));
    // The piece shows the picture from its cut place, so the band by which a
    // row of pieces is wider than the picture is split over both outer edges.
    // What lies beyond the picture is see-through, as the cut-away parts of
    // the joints are.
    const auto from = [&](const Piece& piece) {
        const QPoint place = CutPlace(level, piece.Column(), piece.Row());
        return DeviceTopLeft(place, place, m_scale);
    };
    // Column by column: a piece takes its masks in the order of the cutting,
    // its left and upper joints as it is cut, its lower one when the piece
    // below is cut, its right one with the next column. Where masks overlap,
    // the order decides the pixels.
    std::vector<QImage> upright(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        const Piece& piece = *grid[i];
        const QPoint start = from(piece);
        upright[i] = boardPicture.copy(QRect(start, deviceSize));
        if (upright[i].isNull()) throw std::bad_alloc();  // Qt gives a null picture when memory runs out
        if (piece.m_leftJoint != kNoJoint) {
            const size_t left = i - size_t(rows);
            CutJoint(JointKind::Side, piece.m_leftJoint, level, start.x() - from(*grid[left]).x(), upright[left],
                     upright[i]);
        }
        if (piece.m_upperJoint != kNoJoint)
            CutJoint(JointKind::Bottom, piece.m_upperJoint, level, start.y() - from(*grid[i - 1]).y(), upright[i - 1],
                     upright[i]);
    }
    // Each picture is turned in its own place, once turned the upright one's
    // memory is free for the next turn; the pieces change only once every
    // picture is made, so a cut that runs out of memory changes none.
    for (size_t i = 0; i < grid.size(); ++i) {
        upright[i] = TurnedClockwise(std::exchange(upright[i], QImage()), grid[i]->m_quarterTurns);
        if (upright[i].isNull()) throw std::bad_alloc();
        upright[i].setDevicePixelRatio(m_scale);
    }
    for (size_t i = 0; i < grid.size(); ++i) {
        Piece& piece = *grid[i];
        piece.m_picture = std::move(upright[i]);
        piece.m_size = piece.m_quarterTurns % 2 ? size.transposed() : size;
    }
}

}  // namespace tilora
