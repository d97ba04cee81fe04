// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Where the windows start: inside the usable area of the screen (the screen
// less its panels), never under a top panel; the main window (1018 x 764)
// near the area's top, the gallery window (644 x 554) centred in it.
#include <gtest/gtest.h>

#include "common/widgets/StartPlace.h"

namespace tilora {
namespace {

constexpr QSize kMainWindow(1018, 764);
constexpr QSize kGalleryWindow(644, 554);

TEST(CentredStart, CentresTheWindowOnTheScreenByIntegerHalves) {
    const struct {
        int screen, left;
    } cases[] = {{1280, 131}, {1366, 174}, {1920, 451}, {800, -109}, {1017, -1}};
    for (const auto& c : cases) EXPECT_EQ(CentredStart(c.screen, kMainWindow.width()), c.left) << c.screen;
}

// The usable area is the screen less its panels; the window's top distance is 2.
TEST(StartPlace, PutsTheWindowInsideTheUsableAreaBelowAnyTopPanel) {
    const struct {
        const char* screen;
        QRect available;
        QPoint corner;
    } cases[] = {
        {"1280 x 1024, no panel", {0, 0, 1280, 1024}, {131, 2}},
        {"1280 x 1024, 40-px top panel", {0, 40, 1280, 984}, {131, 42}},
        {"1366 x 768, 40-px bottom panel", {0, 0, 1366, 728}, {174, 0}},
        {"1280 x 720, 40-px top panel", {0, 40, 1280, 680}, {131, 40}},
        {"1920 x 1080, 48-px left panel", {48, 0, 1872, 1080}, {48 + 427, 2}},
        {"exactly one pixel of room", {0, 0, 1018, 765}, {0, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(StartPlace(c.available, kMainWindow, 2), c.corner) << c.screen;
}

// The gallery window, centred across and down the usable area by integer
// halves; at the area's top edge where the area is lower than the window.
TEST(CentredStartPlace, CentresTheWindowInTheUsableAreaBelowAnyTopPanel) {
    const struct {
        const char* screen;
        QRect available;
        QPoint corner;
    } cases[] = {
        {"1280 x 1024, no panel", {0, 0, 1280, 1024}, {318, 235}},
        {"1024 x 600, no panel", {0, 0, 1024, 600}, {190, 23}},
        {"1024 x 600, 40-px top panel", {0, 40, 1024, 560}, {190, 43}},
        {"1280 x 720, 40-px top panel", {0, 40, 1280, 680}, {318, 103}},
        {"1366 x 768, 40-px bottom panel", {0, 0, 1366, 728}, {361, 87}},
        {"1920 x 1080, 48-px left panel", {48, 0, 1872, 1080}, {48 + 614, 263}},
        {"1024 x 600, 60-px top panel, lower than the window", {0, 60, 1024, 540}, {190, 60}},
        {"exactly the window below a 30-px top panel", {0, 30, 644, 554}, {0, 30}},
        {"one odd pixel of room", {0, 0, 645, 555}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(CentredStartPlace(c.available, kGalleryWindow), c.corner) << c.screen;
}

}  // namespace
}  // namespace tilora
