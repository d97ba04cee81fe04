// Splitting work between the calling thread and one more: every item done
// once, the halves where they belong, and failures on either thread carried
// to the caller.
#include "board/TwoCores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using tilora::CoreCount;
using tilora::OnTwoCores;

namespace {

struct Part {
    int first, end;
    std::thread::id thread;
};

// Runs OnTwoCores and records each call it makes, in no particular order.
std::vector<Part> PartsOf(int begin, int end, int minimumPerPart) {
    std::mutex lock;
    std::vector<Part> parts;
    OnTwoCores(begin, end, minimumPerPart, [&](int first, int last) {
        const std::lock_guard<std::mutex> hold(lock);
        parts.push_back({first, last, std::this_thread::get_id()});
    });
    return parts;
}

}  // namespace

TEST(OnTwoCores, SplitsInHalvesOnlyWhereEachHalfIsWorthAThread) {
    if (CoreCount() < 2) GTEST_SKIP() << "a single core: everything runs on the calling thread";
    struct Case { int begin, end, minimum; bool split; int middle; };
    const Case cases[] = {
        {0, 0, 1, false, 0},  {0, 1, 1, false, 0},  {0, 2, 1, true, 1},    {0, 7, 1, true, 3},
        {3, 10, 2, true, 6},  {0, 7, 4, false, 0},  {0, 8, 4, true, 4},    {-5, 6, 1, true, 0},
        {0, 619, 20, true, 309}, {0, 39, 20, false, 0}, {0, 40, 20, true, 20}, {0, 5, 0, true, 2},
    };
    for (const auto& k : cases) {
        const std::vector<Part> parts = PartsOf(k.begin, k.end, k.minimum);
        const std::string name = std::to_string(k.begin) + ".." + std::to_string(k.end) + " by " + std::to_string(k.minimum);
        if (!k.split) {
            ASSERT_EQ(parts.size(), 1u) << name;
            EXPECT_EQ(parts[0].first, k.begin) << name;
            EXPECT_EQ(parts[0].end, k.end) << name;
            EXPECT_EQ(parts[0].thread, std::this_thread::get_id()) << name;
            continue;
        }
        ASSERT_EQ(parts.size(), 2u) << name;
        const Part& lower = parts[0].first == k.begin ? parts[0] : parts[1];
        const Part& upper = parts[0].first == k.begin ? parts[1] : parts[0];
        EXPECT_EQ(lower.first, k.begin) << name;
        EXPECT_EQ(lower.end, k.middle) << name;
        EXPECT_EQ(upper.first, k.middle) << name;
        EXPECT_EQ(upper.end, k.end) << name;
        // The calling thread does the lower half itself.
        EXPECT_EQ(lower.thread, std::this_thread::get_id()) << name;
        EXPECT_NE(upper.thread, std::this_thread::get_id()) << name;
    }
}

TEST(OnTwoCores, DoesEveryItemOnceAndIsDoneOnReturn) {
    for (const int count : {0, 1, 2, 3, 100, 101}) {
        std::vector<int> visits(size_t(count), 0);  // each half writes only its own items
        OnTwoCores(0, count, 1, [&](int first, int end) {
            for (int i = first; i < end; ++i) ++visits[size_t(i)];
        });
        for (int i = 0; i < count; ++i) EXPECT_EQ(visits[size_t(i)], 1) << "item " << i << " of " << count;
    }
}

// A failure on the second thread, a std::bad_alloc among them, reaches the
// caller instead of ending the program, after the caller's own half is done.
TEST(OnTwoCores, CarriesAFailureOfEitherThreadToTheCaller) {
    if (CoreCount() < 2) GTEST_SKIP() << "a single core: no second thread to fail";
    std::vector<int> done(10, 0);
    const auto failUpper = [&](int first, int end) {
        if (first != 0) throw std::bad_alloc();
        for (int i = first; i < end; ++i) done[size_t(i)] = 1;
    };
    EXPECT_THROW(OnTwoCores(0, 10, 1, failUpper), std::bad_alloc);
    EXPECT_EQ(done, std::vector<int>({1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));

    // A failure on the calling thread waits for the second one to finish.
    std::fill(done.begin(), done.end(), 0);
    const auto failLower = [&](int first, int end) {
        if (first == 0) throw std::runtime_error("lower half");
        for (int i = first; i < end; ++i) done[size_t(i)] = 1;
    };
    EXPECT_THROW(OnTwoCores(0, 10, 1, failLower), std::runtime_error);
    EXPECT_EQ(done, std::vector<int>({0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));

    // Both fail: the calling thread's failure is the one the caller sees.
    const auto failBoth = [](int first, int) {
        if (first == 0) throw std::runtime_error("lower half");
        throw std::bad_alloc();
    };
    EXPECT_THROW(OnTwoCores(0, 10, 1, failBoth), std::runtime_error);
}
