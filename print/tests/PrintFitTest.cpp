/*
 * Checks the fit through tables of picture, page, percent and expected size. The first table stays
 * at 100 percent, where the percent scale changes nothing, so it tests the fit alone. The second
 * adds the rounding of the percent scale.
 */
#include "print/PrintFit.h"

#include <gtest/gtest.h>

using tilora::FitPictureToPage;

namespace {

// what is printed when a case fails, to tell the rows of a table apart.
struct FitCase {
    QSize picture;
    QSize page;
    int percent;
    QSize expected;
    const char* what;
};

TEST(PrintFit, FitsThePictureToThePrintableArea) {
    const FitCase cases[] = {
        {{840, 620}, {620, 900}, 100, {620, 458}, "taller page: width-limited, 457.6 rounds up"},
        {{840, 620}, {900, 620}, 100, {840, 620}, "wider page: height-limited"},
        {{840, 620}, {420, 310}, 100, {420, 310}, "equal proportions fill the page"},
        {{840, 620}, {42, 31}, 100, {42, 31}, "equal proportions fill a page twenty times smaller: the page, whichever side leads"},
        {{840, 620}, {4960, 7016}, 100, {4960, 3661}, "A4 at 600 dpi, 3660.95"},
        {{620, 840}, {900, 620}, 100, {458, 620}, "portrait picture on a landscape page"},
        {{2, 1}, {5, 10}, 100, {5, 3}, "multiply-divide half (2.5) goes away from zero"},
        {{840, 620}, {21, 100}, 100, {21, 16}, "15.5 goes to 16"},
        {{1, 1}, {7, 7}, 100, {7, 7}, "square on square"},
    };
    for (const auto& c : cases) EXPECT_EQ(FitPictureToPage(c.picture, c.page, c.percent), c.expected) << c.what;
}

// The first case also pins the order of the roundings: 2.5 becomes 3 and then 1.5 becomes 2, while
// halving 2.5 directly would give 1.25 and so 1. Where picture and page are equal, the fit changes
// nothing and only the percent rounds.
TEST(PrintFit, PercentScaleRoundsHalvesToEven) {
    const FitCase cases[] = {
        {{2, 1}, {5, 10}, 50, {2, 2}, "5 x 3 halved: 2.5 down to 2, 1.5 up to 2"},
        {{840, 620}, {900, 620}, 50, {420, 310}, "exact halves"},
        {{625, 635}, {625, 635}, 10, {62, 64}, "62.5 to 62, 63.5 to 64"},
        {{621, 623}, {621, 623}, 150, {932, 934}, "931.5 to 932, 934.5 to 934"},
        {{840, 620}, {620, 900}, 33, {205, 151}, "204.6 and 151.14 to the nearest"},
        {{840, 620}, {620, 900}, 0, {0, 0}, "nothing left at zero percent"},
    };
    for (const auto& c : cases) EXPECT_EQ(FitPictureToPage(c.picture, c.page, c.percent), c.expected) << c.what;
}

TEST(PrintFit, EmptyPictureHasNoFit) {
    EXPECT_EQ(FitPictureToPage({0, 620}, {620, 900}, 100), QSize(0, 0));
    EXPECT_EQ(FitPictureToPage({840, 0}, {620, 900}, 100), QSize(0, 0));
}

}  // namespace
