// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Cutting, pixel by pixel: the grid, the whole picture on the assembled
// pieces, see-through margins, the joints, and every piece against a plain
// reference cutting.
#include "board/PuzzleBoard.h"

#include "art/ItemImages.h"
#include "board/BitmapOps.h"
#include "board/BoardConstants.h"
#include "art/JointShapes.h"
#include "board/tests/PuzzleBoardFixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

using namespace tilora;
using namespace tilora::testkit;

namespace {

// The picture as the pieces show it: opaque.
QRgb ShownColour(const QImage& picture, int x, int y) { return picture.pixel(x, y) | 0xFF000000; }

// Where a piece lies, in picture coordinates, when the puzzle is assembled.
QPoint GridPlace(const PuzzleBoard& board, const Piece& piece) {
    return {piece.Column() * board.CellWidth() - kPieceInset,
            piece.Row() * board.CellHeight() - kPieceInset};
}

// Lays every piece at its grid place and counts, per pixel, how many pieces
// show it. The area reaches kPictureInset beyond every edge of the picture,
// where the edge pieces overhang it.
struct Assembly {
    QRect area;
    std::vector<int> count;
    std::vector<QRgb> colour;
    int mismatches = 0;  // pixels shown by two pieces in different colours

    size_t Index(int x, int y) const { return size_t((y - area.top()) * area.width() + x - area.left()); }
};

Assembly Assemble(const PuzzleBoard& board) {
    const int inset = kPieceInset;
    Assembly a{QRect(-inset, -inset, (board.LastColumn() + 1) * board.CellWidth() + 2 * inset,
                     (board.LastRow() + 1) * board.CellHeight() + 2 * inset), {}, {}};
    a.count.assign(size_t(a.area.width() * a.area.height()), 0);
    a.colour.assign(a.count.size(), 0);
    for (const auto& piece : board.Pieces()) {
        const QPoint at = GridPlace(board, *piece);
        const QImage& shown = piece->Picture();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                if (qAlpha(p) == 0) continue;
                const size_t i = a.Index(at.x() + x, at.y() + y);
                if (a.count[i]++ && a.colour[i] != p) ++a.mismatches;
                a.colour[i] = p;
            }
    }
    return a;
}

// The pieces painted at their grid places onto the bare board, as the board
// panel paints them: the part of the board the picture covers.
QImage PaintAssembled(const PuzzleBoard& board) {
    QImage canvas(board.BoardPicture().size(), QImage::Format_RGB32);
    canvas.fill(kBoardColour);
    QPainter painter(&canvas);
    for (const auto& piece : board.Pieces()) painter.drawImage(GridPlace(board, *piece), piece->Picture());
    return canvas;
}

// A plain cutting of the picture from the same draws, pixel by pixel, in
// premultiplied ARGB32: the picture from 10 pixels up and left of the cell,
// see-through beyond it, the joint masks cut away by their alpha, then the
// turns.
struct PlainPiece {
    QImage picture;
    QPoint pos;
};

void DrawMaskPlainly(const QImage& mask, QImage& bitmap, QPoint at) {
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const QPoint to = at + QPoint(x, y);
            const int a = qAlpha(mask.pixel(x, y));
            if (a == 0 || !bitmap.rect().contains(to)) continue;
            QRgb& b = reinterpret_cast<QRgb*>(bitmap.scanLine(to.y()))[to.x()];  // premultiplied, as it is
            const auto keep = [&](int (*channel)(QRgb)) { return (channel(b) * (255 - a) + 127) / 255; };
            b = qRgba(keep(qRed), keep(qGreen), keep(qBlue), keep(qAlpha));
        }
}

std::vector<PlainPiece> PlainCut(const QImage& picture, const LevelCase& level, RandomInt random, bool rotate,
                                 Store& masks = testkit::MainWindowArt()) {
    const int w = level.cellWidth + 20, h = level.cellHeight + 20;
    const int columns = picture.width() / level.cellWidth, rows = picture.height() / level.cellHeight;
    const char prefix = "lst"[level.level - 1];
    const auto mask = [&](char kind, int variant, int side) {
        return LoadPngItem(masks, QStringLiteral("%1%2%3%4.png").arg(prefix).arg(kind).arg(variant).arg(side));
    };
    std::vector<PlainPiece> pieces;  // column by column
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const int left = 20 + random(1, 799);
            const int top = 20 + random(1, 519);
            QImage bitmap(w, h, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const QPoint at(c * level.cellWidth - 10 + x, r * level.cellHeight - 10 + y);
                    bitmap.setPixel(x, y, picture.rect().contains(at) ? ShownColour(picture, at.x(), at.y()) : 0);
                }
            pieces.push_back({bitmap, {left, top}});
            PlainPiece& piece = pieces.back();
            if (c > 0) {
                const int drawn = random(1, 3);
                const int variant = level.level == 3 ? 3 : drawn;
                const int y0 = level.level == 3 ? -10 : 0;
                DrawMaskPlainly(mask('b', variant, 1), piece.picture, {0, y0});
                const QImage earlier = mask('b', variant, 0);
                QImage& leftPicture = pieces[size_t((c - 1) * rows + r)].picture;
                DrawMaskPlainly(earlier, leftPicture, {leftPicture.width() - earlier.width(), y0});
            }
            if (r > 0) {
                const int drawn = random(1, 3);
                const int variant = level.level == 3 ? 3 : drawn;
                DrawMaskPlainly(mask('d', variant, 1), piece.picture, {0, 0});
                const QImage earlier = mask('d', variant, 0);
                QImage& upperPicture = pieces[size_t(c * rows + r - 1)].picture;
                DrawMaskPlainly(earlier, upperPicture, {0, upperPicture.height() - earlier.height()});
            }
        }
    if (rotate) {
        const int quarters[10] = {0, 1, 2, 3, 0, 0, 0, 3, 2, 1};
        for (auto& piece : pieces)
            for (int q = quarters[random(0, 9)]; q > 0; --q) piece.picture = PlainQuarterTurn(90, piece.picture);
    }
    return pieces;
}

}  // namespace

TEST_F(PuzzleBoardTest, EachLevelCutsItsGridColumnByColumn) {
    for (const auto& k : kLevels) {
        auto board = Build(k.level, SeededDraw(7));
        EXPECT_EQ(board->CellWidth(), k.cellWidth);
        EXPECT_EQ(board->CellHeight(), k.cellHeight);
        EXPECT_EQ(board->LastColumn(), k.lastIndex);
        EXPECT_EQ(board->LastRow(), k.lastIndex);
        ASSERT_EQ(int(board->Pieces().size()), k.pieces);
        int i = 0;
        for (int c = 0; c <= k.lastIndex; ++c)
            for (int r = 0; r <= k.lastIndex; ++r, ++i) {
                const Piece& piece = *board->Pieces()[size_t(i)];  // creation order is the stacking order
                ASSERT_EQ(piece.Column(), c);
                ASSERT_EQ(piece.Row(), r);
                EXPECT_EQ(board->FindPiece(c, r), &piece);
                EXPECT_EQ(piece.Picture().size(), QSize(k.cellWidth + 20, k.cellHeight + 20));
                EXPECT_EQ(piece.Picture().format(), QImage::Format_ARGB32_Premultiplied);
            }
        EXPECT_EQ(board->FindPiece(k.lastIndex + 1, 0), nullptr);
        EXPECT_EQ(board->FindPiece(0, k.lastIndex + 1), nullptr);
        EXPECT_EQ(board->FindPiece(-1, 0), nullptr);
    }
}

TEST_F(PuzzleBoardTest, FindPieceFiveZeroIsNoneOnLevelOne) {
    auto board = Build(1, LowestDraw());
    EXPECT_EQ(board->FindPiece(5, 0), nullptr);
    EXPECT_NE(board->FindPiece(4, 0), nullptr);
}

// Assembled at their grid places, the pieces give back the whole picture and
// nothing else: each pixel of it shown by exactly one piece in its own colour
// (never white, never the board showing through), and the outer margins by
// which the edge pieces overhang the picture see-through.
TEST_F(PuzzleBoardTest, AssembledPiecesShowTheWholePictureOnce) {
    const QImage picture = NumberedPicture();
    for (const auto& k : kLevels) {
        for (unsigned seed : {1u, 2u}) {
            auto board = Build(k.level, SeededDraw(seed), picture);
            const Assembly a = Assemble(*board);
            EXPECT_EQ(a.mismatches, 0) << "level " << k.level;
            int wrong = 0;
            for (int y = a.area.top(); y <= a.area.bottom(); ++y)
                for (int x = a.area.left(); x <= a.area.right(); ++x) {
                    const size_t i = a.Index(x, y);
                    const bool inPicture = picture.rect().contains(x, y);
                    const bool right = inPicture ? a.count[i] == 1 && a.colour[i] == ShownColour(picture, x, y)
                                                 : a.count[i] == 0;
                    if (!right && ++wrong <= 5)
                        ADD_FAILURE() << "level " << k.level << " at " << x << "," << y << " shown " << a.count[i]
                                      << " times, colour " << std::hex << a.colour[i];
                }
            EXPECT_EQ(wrong, 0) << "level " << k.level;

            const QImage painted = PaintAssembled(*board);
            int paintedWrong = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    paintedWrong += (painted.pixel(x, y) & RGB_MASK) != (ShownColour(picture, x, y) & RGB_MASK);
            EXPECT_EQ(paintedWrong, 0) << "level " << k.level;
        }
    }
}

// The parts of the edge pieces beyond the picture are see-through, exactly
// like the cut-away parts of the joints, and a press there finds the piece as
// a press on a cut-away part does.
TEST_F(PuzzleBoardTest, EdgePiecesAreSeeThroughBeyondThePicture) {
    for (const auto& k : kLevels) {
        auto board = Build(k.level, SeededDraw(4));
        const int inset = kPieceInset;
        for (const auto& piece : board->Pieces()) {
            const int c = piece->Column(), r = piece->Row();
            const QRect inside = QRect(GridPlace(*board, *piece), piece->Picture().size())
                                     .intersected(board->BoardPicture().rect())
                                     .translated(-GridPlace(*board, *piece));
            const QRect expectedInside(c == 0 ? inset : 0, r == 0 ? inset : 0,
                                       piece->Width() - inset * ((c == 0) + (c == k.lastIndex)),
                                       piece->Height() - inset * ((r == 0) + (r == k.lastIndex)));
            ASSERT_EQ(inside, expectedInside) << GridPlaceText(*piece);
            int opaqueOutside = 0;
            for (int y = 0; y < piece->Height(); ++y)
                for (int x = 0; x < piece->Width(); ++x)
                    if (!inside.contains(x, y))
                        opaqueOutside += qAlpha(piece->Picture().pixel(x, y)) != 0;
            EXPECT_EQ(opaqueOutside, 0) << "level " << k.level << " piece " << GridPlaceText(*piece);
        }
    }

    auto board = Build(1, LowestDraw());
    Piece& corner = *board->FindPiece(0, 0);
    Piece& joined = *board->FindPiece(1, 1);
    board->MovePiece(corner, {600, 400});  // away from each other and from the pile at (21, 21)
    board->MovePiece(joined, {300, 100});
    QPoint cutAway(-1, -1);  // a cut-away pixel of the left joint of (1, 1)
    for (int y = 0; y < joined.Height() && cutAway.x() < 0; ++y)
        if (qAlpha(joined.Picture().pixel(1, y)) == 0) cutAway = {1, y};
    ASSERT_GE(cutAway.y(), 0);
    EXPECT_EQ(board->PieceAt(joined.Pos() + cutAway), &joined);
    EXPECT_EQ(qAlpha(corner.Picture().pixel(2, 2)), 0);
    EXPECT_EQ(board->PieceAt(corner.Pos() + QPoint(2, 2)), &corner);
}

namespace {

// The board's pieces against the plain cutting of the picture from the same draws.
void ExpectPlainCutting(const PuzzleBoard& board, const QImage& picture, const LevelCase& level, unsigned seed,
                        bool rotate, Store& masks = testkit::MainWindowArt()) {
    const std::vector<PlainPiece> expected = PlainCut(picture, level, SeededDraw(seed), rotate, masks);
    const std::string name = "level " + std::to_string(level.level) + (rotate ? " turned" : "") + ", picture " +
                             std::to_string(picture.width()) + "x" + std::to_string(picture.height());
    ASSERT_EQ(board.Pieces().size(), expected.size()) << name;
    int wrong = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Piece& piece = *board.Pieces()[i];
        const bool same = piece.Picture() == expected[i].picture && piece.Pos() == expected[i].pos;
        if (!same && ++wrong <= 3) ADD_FAILURE() << name << ", piece " << GridPlaceText(piece) << " differs";
    }
    EXPECT_EQ(wrong, 0) << name;
}

// Joint masks of our own for the easy level, each as large as a piece and
// partly see-through all over in a pattern of its own: every mask overlaps
// every other, so that only the order in which a piece takes its masks
// decides its pixels.
void AddOverlappingMasks(Store& store) {
    const QSize pieceSize(168 + kPieceOverlap, 124 + kPieceOverlap);
    int pattern = 0;
    for (const char kind : {'b', 'd'})
        for (int variant = 1; variant <= 3; ++variant)  // the three variants of every joint
            for (const int side : {0, 1}) {
                ++pattern;
                QImage mask(pieceSize, QImage::Format_ARGB32);
                for (int y = 0; y < mask.height(); ++y)
                    for (int x = 0; x < mask.width(); ++x)
                        mask.setPixel(x, y, qRgba(pattern * 40 % 256, x * pattern % 256, y * 3 % 256,
                                                  1 + (x + y * pattern) % 254));
                QBuffer png;
                png.open(QIODevice::WriteOnly);
                ASSERT_TRUE(mask.save(&png, "PNG"));
                png.close();
                png.open(QIODevice::ReadOnly);
                StoreItem& item = store.StoredItems().Add();
                item.SetName(art::JointMaskName('l', kind, variant, side));
                item.LoadFromStream(&png);
            }
}

}  // namespace

// Every piece, bit for bit, against the plain cutting from the same draws,
// with and without turning, on every level.
TEST_F(PuzzleBoardTest, PiecesMatchThePlainCuttingBitForBit) {
    const QImage picture = NumberedPicture();
    for (const auto& k : kLevels)
        for (const bool rotate : {false, true}) {
            const unsigned seed = unsigned(k.level * 10 + rotate);
            auto board = Build(k.level, SeededDraw(seed), picture, rotate);
            ExpectPlainCutting(*board, picture, k, seed, rotate);
        }
}

// A picture of any size, the board's own among them, is stretched to the
// board picture and cut into the level's whole grid, bit for bit as the
// plain cutting of that stretch, also when the board is cut again.
TEST_F(PuzzleBoardTest, PicturesOfEverySizeAreStretchedAndCutIntoTheWholeGrid) {
    const LevelCase& hard = kLevels[2];
    const QSize sizes[] = {{42 * 11, 31 * 3}, {42 * 13 + 41, 31 * 7 + 30}, {42, 31 * 20}, {42 * 20, 31}, {41, 31},
                           {1700, 1300}, {840, 620}};
    // One board cut again and again, each cut drawing from a fresh seed.
    RandomInt draws = SeededDraw(0);
    auto board = std::make_unique<PuzzleBoard>(testkit::MainWindowArt(), [&draws](int low, int high) { return draws(low, high); });
    unsigned seed = 40;
    for (const QSize size : sizes) {
        const QImage picture = NumberedPicture(size.width(), size.height());
        draws = SeededDraw(++seed);
        board->BuildPuzzle(picture, {hard.level, true});
        QImage stretched(840, 620, QImage::Format_BGR888);
        ResampleBilinear(picture, stretched);
        EXPECT_EQ(board->BoardPicture(), stretched) << size.width() << "x" << size.height();
        ExpectPlainCutting(*board, stretched, hard, seed, true);
    }
}

// Each joint uses the drawn variant (always 3 on level 3): the "1" mask on the
// later piece at its left or top edge, the "0" mask flush with the earlier
// piece's right or bottom edge; level 3 side masks 10 pixels higher.
TEST_F(PuzzleBoardTest, JointsUseTheDrawnMaskInItsPlace) {
    struct Case { int level; int drawnVariant; int usedVariant; char prefix; };
    const Case cases[] = {{1, 1, 1, 'l'}, {1, 2, 2, 'l'}, {1, 3, 3, 'l'}, {2, 2, 2, 's'}, {3, 1, 3, 't'}, {3, 2, 3, 't'}};
    for (const auto& k : cases) {
        const int variant = k.drawnVariant;
        auto board = Build(k.level, [variant](int low, int high) { return high == 3 ? variant : low; });
        const Piece& p = *board->FindPiece(1, 1);  // has neighbours on all four sides
        const int w = p.Width(), h = p.Height(), band = kPieceOverlap;
        const int y0 = k.level == 3 ? -10 : 0;
        struct Strip { char kind; int side; QRect area; QPoint maskAt; };
        const Strip strips[] = {
            {'b', 1, QRect(0, band, band, h - 2 * band), QPoint(0, y0)},
            {'b', 0, QRect(w - band, band, band, h - 2 * band), QPoint(w - band, y0)},
            {'d', 1, QRect(band, 0, w - 2 * band, band), QPoint(0, 0)},
            {'d', 0, QRect(band, h - band, w - 2 * band, band), QPoint(0, h - band)},
        };
        for (const auto& s : strips) {
            const QString name = QStringLiteral("%1%2%3%4.png").arg(k.prefix).arg(s.kind).arg(k.usedVariant).arg(s.side);
            const QImage mask = LoadPngItem(testkit::MainWindowArt(), name);
            int differences = 0;
            for (int y = s.area.top(); y <= s.area.bottom(); ++y)
                for (int x = s.area.left(); x <= s.area.right(); ++x) {
                    const QPoint m = QPoint(x, y) - s.maskAt;
                    const bool maskOpaque = mask.rect().contains(m) && qAlpha(mask.pixel(m)) == 255;
                    const bool keyed = qAlpha(p.Picture().pixel(x, y)) == 0;
                    differences += maskOpaque != keyed;
                }
            EXPECT_EQ(differences, 0) << name.toStdString() << " on level " << k.level;
        }
    }
}

// A piece takes its own four masks in the order a cutting column by column
// gives them: left and upper joint, then lower, then right.
TEST_F(PuzzleBoardTest, OverlappingMasksAreDrawnInTheOrderOfTheCutting) {
    Store masks;
    AddOverlappingMasks(masks);
    const LevelCase& easy = kLevels[0];
    const QImage picture = NumberedPicture();
    PuzzleBoard board(masks, SeededDraw(61));
    board.BuildPuzzle(picture, {easy.level, false});
    ExpectPlainCutting(board, picture, easy, 61, false, masks);
}

// At the board's own scale the pieces are, bit for bit, those the game cut
// before it kept its pieces at device resolution: every piece's place, turn,
// size and painted pixels, hashed in stacking order, against the hashes that
// cutting gave for the same draws.
TEST_F(PuzzleBoardTest, AtTheBoardsOwnScaleThePiecesAreTodaysBitForBit) {
    struct Case { int level; bool rotate; const char* sha256; };
    const Case cases[] = {
        {1, false, "3d3c0303f932603a7edd7a9aa8c26e786245a9020eb33d17633f6fe4319ec01b"},
        {1, true, "49fc27db3be0cc0203be9f2cb4c0db639eeb70da6c424f9701c472163f7e1947"},
        {2, false, "cfb93eb11f54ae3a4a0cc57aa792639f2cd73241d836f49407e927d61ae31164"},
        {2, true, "ab3c99f37c6bdf7c2c8b34a774abba2c7122f85ed417a23a82d890ae12023ee7"},
        {3, false, "0ffe3c983a7866cdfe6795226d705e2163da69c20eac5ce69dd21b6c1d29a1b3"},
        {3, true, "f9afebe9d831d45c8ab399d55db4557c1aaa1c9b052de40af9e9adf790e0c785"},
    };
    for (const Case& c : cases) {
        const auto board = Build(c.level, SeededDraw(11), NumberedPicture(), c.rotate);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const auto& p : board->Pieces()) {
            const int fields[] = {p->Column(), p->Row(), p->Left(), p->Top(), p->QuarterTurns(), p->Width(), p->Height()};
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(fields), sizeof fields));
            const QImage& picture = p->Picture();
            ASSERT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < picture.height(); ++y)
                hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4));
        }
        EXPECT_EQ(hash.result().toHex().toStdString(), c.sha256) << "level " << c.level << (c.rotate ? " turned" : "");
    }
}
