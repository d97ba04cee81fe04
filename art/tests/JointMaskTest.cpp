// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The joint masks: binary pixels in the piece colour key, the tab exactly
// where the cutting expects it, and the two sides exact complements.
#include <gtest/gtest.h>

#include <QRect>
#include <QRegularExpression>

#include <algorithm>

#include "art/ItemImages.h"
#include "art/JointShapes.h"
#include "art/tests/ArtTestSupport.h"

namespace tilora {
namespace {

// Compared as a whole 32-bit value, so a pixel counts as part of a tab only when its colour and
// its full alpha both match; the same colour at alpha 254 does not.
constexpr QRgb kOpaque = qRgba(255, 254, 253, 255);

// All bounds are inclusive and count from 0: depth 18 means the tab reaches over 19 columns or
// rows, and first 60 with last 89 means 30 pixels along the edge.
struct TabCase {
    const char* name;  // the side "1" mask
    int depth;         // last column (row) the tab covers across the strip
    int first, last;   // rows (columns) the tab covers along the edge
};

// Character 1 of a name picks the direction of measuring, and character 3 is the side, which the
// complement test swaps for '0'; new names must keep these positions.
const TabCase kTabs[] = {
    {"lb11.png", 18, 60, 89},   {"lb21.png", 18, 42, 71},   {"lb31.png", 18, 74, 103},
    {"ld11.png", 18, 78, 107},  {"ld21.png", 18, 102, 131}, {"ld31.png", 18, 54, 83},
    {"sb11.png", 18, 35, 49},   {"sb21.png", 18, 26, 40},   {"sb31.png", 18, 42, 56},
    {"sd11.png", 18, 44, 58},   {"sd21.png", 18, 56, 70},   {"sd31.png", 18, 32, 46},
    {"tb11.png", 10, 22, 29},   {"tb21.png", 10, 20, 27},   {"tb31.png", 10, 23, 30},
    {"td11.png", 10, 26, 33},   {"td21.png", 10, 33, 40},   {"td31.png", 10, 21, 28},
};

// Across and along coordinates of the opaque pixels, for a side or bottom strip.
struct Extents {
    // The minimums start far above and the maximums below the coordinates of a mask, so the first
    // opaque pixel sets all four. A mask without one keeps these values and fails against its
    // TabCase.
    int minAcross = 1 << 30, maxAcross = -1, minAlong = 1 << 30, maxAlong = -1;
    int widthAtEdge = 0;  // opaque pixels on the strip's near edge
};

// Swaps the roles of x and y for a bottom strip, so one table and one set of checks serve both
// directions.
Extents MeasureTab(const QImage& mask, bool sideStrip) {
    Extents e;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.pixel(x, y) != kOpaque) continue;
            const int across = sideStrip ? x : y, along = sideStrip ? y : x;
            e.minAcross = std::min(e.minAcross, across), e.maxAcross = std::max(e.maxAcross, across);
            e.minAlong = std::min(e.minAlong, along), e.maxAlong = std::max(e.maxAlong, along);
            if (across == 0) ++e.widthAtEdge;
        }
    return e;
}

TEST(JointMasks, TabCoversExactlyItsArea) {
    for (const TabCase& c : kTabs) {
        const QString name = QString::fromLatin1(c.name);
        const QImage mask = LoadPngItem(testkit::MainWindowArt(), name);
        const Extents e = MeasureTab(mask, name[1] == QLatin1Char('b'));
        EXPECT_EQ(e.minAcross, 0) << c.name << ": the tab's base lies on the near edge";
        EXPECT_EQ(e.maxAcross, c.depth) << c.name;
        EXPECT_EQ(e.minAlong, c.first) << c.name;
        EXPECT_EQ(e.maxAlong, c.last) << c.name;
        // For the 30-pixel span of lb11.png the base may be 29 pixels at most. A base of 0 shows
        // up in the minAcross check instead.
        EXPECT_LT(e.widthAtEdge, c.last - c.first + 1) << c.name << ": the neck is narrower than the head";
    }
}

TEST(JointMasks, PixelsAreOpaqueKeyOrFullyClear) {
    for (const testkit::DecodedItem& item : testkit::AllPictures()) {
        static const QRegularExpression maskName(QStringLiteral("^[lst][bd][123][01]\\.png$"));
        if (!maskName.match(item.name).hasMatch()) continue;
        for (int y = 0; y < item.picture.height(); ++y)
            for (int x = 0; x < item.picture.width(); ++x) {
                // A clear pixel may carry whatever colour it likes; partial alpha is what fails.
                const QRgb p = item.picture.pixel(x, y);
                ASSERT_TRUE(p == kOpaque || qAlpha(p) == 0) << qPrintable(item.name) << " at " << x << "," << y;
            }
    }
}

TEST(JointMasks, SideZeroIsTheComplementOfSideOne) {
    for (const TabCase& c : kTabs) {
        QString zeroName = QString::fromLatin1(c.name);
        zeroName[3] = QLatin1Char('0');
        const QImage one = LoadPngItem(testkit::MainWindowArt(), QString::fromLatin1(c.name));
        const QImage zero = LoadPngItem(testkit::MainWindowArt(), zeroName);
        // The loops below use the bounds of one picture to read both, so unequal sizes must end
        // the test here.
        ASSERT_EQ(one.size(), zero.size()) << c.name;
        int mismatches = 0;
        // Adds 1 where both masks are opaque or neither is, as each pixel must belong to exactly
        // one side.
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                mismatches += (one.pixel(x, y) == kOpaque) == (zero.pixel(x, y) == kOpaque);
        EXPECT_EQ(mismatches, 0) << qPrintable(zeroName);
    }
}

}  // namespace

TEST(JointMasks, NamesFollowPrefixKindVariantSide) {
    EXPECT_EQ(art::JointMaskName('l', 'b', 1, 1), QStringLiteral("lb11.png"));
    EXPECT_EQ(art::JointMaskName('t', 'd', 3, 0), QStringLiteral("td30.png"));
}

}  // namespace tilora
