// Sharing work between the calling thread and one more: every item done
// once, in chunks the two take from either end, a late thread holding nobody
// up, and failures on either thread carried to the caller.
#include "board/TwoCores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using tilora::CoreCount;
using tilora::OnTwoCores;
using tilora::board::kMinPixelsPerThread;
using tilora::board::kPixelsPerChunk;

namespace {

// Long enough for any loaded machine; only a broken split ever waits this long.
constexpr auto kPatience = std::chrono::seconds(20);

struct Call {
    int first, end;
    std::thread::id thread;
};

// What the threads of one OnTwoCores run saw, and a way to wait for each other.
struct SharedRun {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Call> calls;

    void Record(int first, int end) {
        const std::lock_guard<std::mutex> hold(lock);
        calls.push_back({first, end, std::this_thread::get_id()});
        changed.notify_all();
    }
    // Waits until the condition holds, at most kPatience; true when it held.
    template <typename Condition>
    bool WaitFor(const Condition& condition) {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, kPatience, condition);
    }
    std::set<std::thread::id> Threads() const {
        std::set<std::thread::id> threads;
        for (const Call& call : calls) threads.insert(call.thread);
        return threads;
    }
};

bool OnCallingThread(std::thread::id caller) { return std::this_thread::get_id() == caller; }

}  // namespace

TEST(OnTwoCores, RangesNotWorthASecondThreadAreOneCallOnTheCallingThread) {
    struct Case { int begin, end, pixelsPerItem; };
    const Case cases[] = {
        {0, 0, kMinPixelsPerThread},     {0, 1, kMinPixelsPerThread},  {5, 6, 1 << 30},
        {0, 7, kMinPixelsPerThread / 4}, {0, 2 * kMinPixelsPerThread - 1, 1}, {0, 1, 0},
    };
    for (const auto& k : cases) {
        SharedRun run;
        OnTwoCores(k.begin, k.end, k.pixelsPerItem, [&](int first, int end) { run.Record(first, end); });
        ASSERT_EQ(run.calls.size(), 1u) << k.begin << ".." << k.end;
        EXPECT_EQ(run.calls[0].first, k.begin);
        EXPECT_EQ(run.calls[0].end, k.end);
        EXPECT_EQ(run.calls[0].thread, std::this_thread::get_id());
    }
}

// Chunks of about kPixelsPerChunk pixels (never empty, only the one where the
// threads meet cut short), together covering the range once: the calling
// thread's from the front, the other thread's from the back.
TEST(OnTwoCores, CoversTheRangeOnceInChunksFromBothEnds) {
    if (CoreCount() < 2) GTEST_SKIP() << "a single core: everything is one call on the calling thread";
    struct Case { int begin, end, pixelsPerItem, chunk; };
    const Case cases[] = {
        {0, 2, kMinPixelsPerThread, 1},          {0, 8, kMinPixelsPerThread / 4, 1},
        {-5, 6, kMinPixelsPerThread, 1},         {0, 619, 840, kPixelsPerChunk / 840},
        {3, 40000, 1, kPixelsPerChunk},          {0, 101, kPixelsPerChunk * 8, 1},
    };
    for (const auto& k : cases) {
        SharedRun run;
        OnTwoCores(k.begin, k.end, k.pixelsPerItem, [&](int first, int end) { run.Record(first, end); });
        const std::string name = std::to_string(k.begin) + ".." + std::to_string(k.end);
        std::vector<Call> calls = run.calls;
        std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.first < b.first; });
        int expectedFirst = k.begin;
        int shortChunks = 0;
        bool callerDone = false;  // once a chunk of the other thread is seen, no more of the calling thread's
        for (const Call& call : calls) {
            ASSERT_EQ(call.first, expectedFirst) << name;
            ASSERT_GT(call.end, call.first) << name;
            ASSERT_LE(call.end - call.first, k.chunk) << name;
            shortChunks += call.end - call.first < k.chunk;
            const bool onCaller = call.thread == std::this_thread::get_id();
            EXPECT_FALSE(onCaller && callerDone) << name << ": the calling thread's chunk at " << call.first;
            callerDone |= !onCaller;
            expectedFirst = call.end;
        }
        EXPECT_EQ(expectedFirst, k.end) << name;
        EXPECT_LE(shortChunks, 1) << name;
    }
}

TEST(OnTwoCores, BothThreadsTakeChunks) {
    if (CoreCount() < 2) GTEST_SKIP() << "a single core: everything runs on the calling thread";
    // Each chunk waits until both threads have taken one: only two threads
    // working at the same time get past the first chunk.
    SharedRun run;
    std::atomic<bool> bothSeen = true;
    OnTwoCores(0, 10, kMinPixelsPerThread, [&](int first, int end) {
        run.Record(first, end);
        if (!run.WaitFor([&] { return run.Threads().size() == 2; })) bothSeen = false;
    });
    EXPECT_TRUE(bothSeen);
    EXPECT_EQ(run.Threads().count(std::this_thread::get_id()), 1u);
}

TEST(OnTwoCores, ALateThreadLeavesTheRestToTheOther) {
    if (CoreCount() < 2) GTEST_SKIP() << "a single core: everything runs on the calling thread";
    // The second thread's chunk is held back until the calling thread has
    // done every other one: the calling thread must not wait for it first.
    constexpr int kItems = 50;
    const std::thread::id caller = std::this_thread::get_id();
    SharedRun run;
    int callerItems = 0;           // under the lock
    bool restDoneByCaller = true;  // written by the second thread, read after it is joined
    OnTwoCores(0, kItems, kMinPixelsPerThread, [&](int first, int end) {
        if (OnCallingThread(caller)) {
            const std::lock_guard<std::mutex> hold(run.lock);
            callerItems += end - first;
            run.changed.notify_all();
            return;
        }
        // Chunks of one item: all but this one are the calling thread's to do.
        if (end - first != 1 || !run.WaitFor([&] { return callerItems == kItems - 1; })) restDoneByCaller = false;
        run.Record(first, end);
    });
    EXPECT_TRUE(restDoneByCaller);
    int workerItems = 0;
    for (const Call& call : run.calls) workerItems += call.end - call.first;
    EXPECT_EQ(callerItems + workerItems, kItems);
}

// A failure on the second thread, a std::bad_alloc among them, reaches the
// caller instead of ending the program.
TEST(OnTwoCores, CarriesAFailureOfEitherThreadToTheCaller) {
    if (CoreCount() < 2) GTEST_SKIP() << "a single core: no second thread to fail";
    const std::thread::id caller = std::this_thread::get_id();
    struct Case { bool callerFails, workerFails; };
    for (const Case k : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SharedRun run;
        bool workerStarted = false;
        const auto work = [&](int first, int end) {
            if (!OnCallingThread(caller)) {
                {
                    const std::lock_guard<std::mutex> hold(run.lock);
                    workerStarted = true;
                    run.changed.notify_all();
                }
                if (k.workerFails) throw std::bad_alloc();
                return;
            }
            // The calling thread's chunks wait for the second thread to start.
            run.WaitFor([&] { return workerStarted; });
            if (k.callerFails) throw std::runtime_error("calling thread");
            run.Record(first, end);
        };
        // The calling thread's failure wins over the second thread's.
        if (k.callerFails)
            EXPECT_THROW(OnTwoCores(0, 10, kMinPixelsPerThread, work), std::runtime_error);
        else
            EXPECT_THROW(OnTwoCores(0, 10, kMinPixelsPerThread, work), std::bad_alloc);
        EXPECT_TRUE(workerStarted);
    }
}
