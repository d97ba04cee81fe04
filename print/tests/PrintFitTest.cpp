// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "print/PrintFit.h"

#include <gtest/gtest.h>

using tilora::FitPictureToPage;

namespace {

// Checks FitPictureToPage against a table of pictures and pages with exact expected sizes, then
// against pictures with one side of zero; what names the failing row.
struct FitCase {
    QSize picture;
    QSize page;
    QSize expected;
    const char* what;
};

TEST(PrintFit, FitsThePictureToThePrintableArea) {
    // The 2x1 picture on the 5x10 page compares 2 with 0.5, takes the width 5 and gets the height
    // 1 * 5 / 2 = 2.5, so 3. Equal proportions go by the height: on 42x31 the width is 840 * 31 /
    // 620 = 42.
    const FitCase cases[] = {
        {{840, 620}, {620, 900}, {620, 458}, "taller page: width-limited, 457.6 rounds up"},
        {{840, 620}, {900, 620}, {840, 620}, "wider page: height-limited"},
        {{840, 620}, {420, 310}, {420, 310}, "equal proportions fill the page"},
        {{840, 620}, {42, 31}, {42, 31}, "equal proportions fill a page twenty times smaller: the page, whichever side leads"},
        {{840, 620}, {4960, 7016}, {4960, 3661}, "A4 at 600 dpi, 3660.95"},
        {{620, 840}, {900, 620}, {458, 620}, "portrait picture on a landscape page"},
        {{2, 1}, {5, 10}, {5, 3}, "multiply-divide half (2.5) goes away from zero"},
        {{840, 620}, {21, 100}, {21, 16}, "15.5 goes to 16"},
        {{1, 1}, {7, 7}, {7, 7}, "square on square"},
    };
    for (const auto& c : cases) EXPECT_EQ(FitPictureToPage(c.picture, c.page), c.expected) << c.what;
}

TEST(PrintFit, EmptyPictureHasNoFit) {
    // Each side is zero in turn, on an ordinary page.
    EXPECT_EQ(FitPictureToPage({0, 620}, {620, 900}), QSize(0, 0));
    EXPECT_EQ(FitPictureToPage({840, 0}, {620, 900}), QSize(0, 0));
}

}  // namespace
