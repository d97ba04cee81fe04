// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The keyboard's order through the gallery page's picture links.
#include "gallery/PictureLinkOrder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tilora {

bool operator==(const LinkMoves& a, const LinkMoves& b) {
    return a.index == b.index && a.left == b.left && a.right == b.right && a.up == b.up && a.down == b.down;
}

void PrintTo(const LinkMoves& m, std::ostream* out) {
    *out << m.index << ": left " << m.left << ", right " << m.right << ", up " << m.up << ", down " << m.down;
}

namespace {

PageLink Link(int index, const char* address, qreal left, qreal top, qreal width = 120, qreal height = 90) {
    return {index, QString::fromLatin1(address), QRectF(left, top, width, height), {}};
}

// Left and Right go along the rows in reading order, Up and Down to the
// nearest link across in the row above and below; each stays at its end.
TEST(PictureLinkOrder, PicturesGoRowByRowFromTheTopEachRowFromTheLeft) {
    const QList<PageLink> links = {
        Link(0, "http://g/tapetki/c.jpg", 30, 120),
        Link(1, "http://g/tapetki/b.jpg", 170, 10),
        Link(2, "http://g/strona.html", 10, 0),             // no picture
        Link(3, "http://g/tapetki/a.jpg", 30, 14),           // a little lower, still the first row
        Link(4, "http://g/tapetki/ukryty.jpg", 0, 0, 0, 0),  // not shown
        Link(5, "http://g/tapetki/d.jpg", 170, 120),
        Link(6, "http://g/tapetki/e.jpg", 10, 56),           // its top below the first row's middle: a row of its own
    };
    EXPECT_EQ(PictureLinkMoves(links), (QList<LinkMoves>{
                                           {3, 3, 1, 3, 6},
                                           {1, 3, 6, 1, 6},
                                           {6, 1, 0, 3, 0},  // nearer a than b across
                                           {0, 6, 5, 6, 0},
                                           {5, 0, 5, 6, 5},
                                       }));
}

}  // namespace
}  // namespace tilora
