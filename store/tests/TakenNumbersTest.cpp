// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The set of taken numbers that default naming asks for its smallest gap.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "store/TakenNumbers.h"

namespace tilora::store {
namespace {

// A positive step takes the number, a negative one releases its absolute value.
struct StepsCase {
    const char* name;
    std::vector<qint64> steps;
    // What SmallestFree() must return after the last step. Numbering starts at 1, so an empty set
    // gives 1.
    qint64 smallestFree;
};

void PrintTo(const StepsCase& steps, std::ostream* out) { *out << steps.name; }

class TakenNumbersTest : public testing::TestWithParam<StepsCase> {};

TEST_P(TakenNumbersTest, SmallestFreeNumber) {
    TakenNumbers numbers;
    for (const qint64 step : GetParam().steps) {
        // Zero would fall into the Release branch, so the cases use only non-zero steps.
        if (step > 0)
            numbers.Take(step);
        else
            numbers.Release(-step);
    }
    EXPECT_EQ(numbers.SmallestFree(), GetParam().smallestFree);
}

// The cases join and split runs of neighbouring numbers. With {1, 3, 2}, 1 and 3 stand apart until
// 2 closes the gap, which makes 4 the answer. With {1, 2, 3, 4, -2, 2, -4}, releasing 2 leaves 1
// and 3 to 4, taking it again restores 1 to 4, and releasing 4 makes that the smallest. Taking a
// number twice or releasing a free one changes nothing: {1, 2, -7, -3} still gives 3.
INSTANTIATE_TEST_SUITE_P(
    Store, TakenNumbersTest,
    testing::Values(StepsCase{"none", {}, 1},
                    StepsCase{"one_run", {1, 2, 3}, 4},
                    StepsCase{"joined_from_both_sides", {1, 3, 2}, 4},
                    StepsCase{"joined_in_reverse", {3, 2, 1}, 4},
                    StepsCase{"gap_at_one", {2, 3}, 1},
                    StepsCase{"taken_twice", {1, 1, 2}, 3},
                    StepsCase{"middle_released", {1, 2, 3, 4, 5, -3}, 3},
                    StepsCase{"released_and_taken_again", {1, 2, 3, -2, 2}, 4},
                    StepsCase{"first_released", {1, 2, 3, -1}, 1},
                    StepsCase{"first_released_rest_kept", {1, 2, 3, -1, 1}, 4},
                    StepsCase{"last_released", {1, 2, 3, -3}, 3},
                    StepsCase{"split_then_head_released", {1, 2, 3, 4, -2, -1}, 1},
                    StepsCase{"split_then_gap_refilled", {1, 2, 3, 4, -2, 2, -4}, 4},
                    StepsCase{"free_number_released", {1, 2, -7, -3}, 3},
                    StepsCase{"release_below_a_run", {5, 6, -4}, 1},
                    StepsCase{"far_numbers", {1, 2147483647, 2}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilora::store
