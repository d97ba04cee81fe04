#pragma once
#include "board/BoardConstants.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

namespace tilora {

// The number of processor cores, asked of the system once: the answer costs
// a call into the system, too much to repeat for every small picture.
inline unsigned CoreCount() {
    static const unsigned cores = std::thread::hardware_concurrency();
    return cores;
}

// Calls work(first, last) over consecutive chunks of [begin, end) that
// together cover it once: the calling thread takes chunk after chunk from
// the front, one more thread at the same time from the back, until they
// meet. A thread that starts late or loses its core to another program
// leaves more chunks to the other instead of holding it up, and the two
// never work on neighbouring items (which may share cache lines) but where
// they meet. Each item is `pixelsPerItem` pixels of work; chunks are about
// board::kPixelsPerChunk pixels. One call over the whole range when the range
// is not worth a second thread (board::kMinPixelsPerThread for each), when
// the machine has a single core, or when the system refuses a thread.
// Returns once every chunk is done; an exception thrown on either thread
// reaches the caller (the calling thread's first) and stops the handing out
// of chunks. Chunks must write to no memory in common.
template <typename Work>
void OnTwoCores(int begin, int end, int pixelsPerItem, const Work& work) {
    const int pixels = std::max(pixelsPerItem, 1);
    const int minimumPerThread = board::kMinPixelsPerThread / pixels + (board::kMinPixelsPerThread % pixels != 0);
    const int count = end - begin;
    if (count < 2 * minimumPerThread || CoreCount() < 2) {
        work(begin, end);
        return;
    }
    const int chunk = std::max(1, board::kPixelsPerChunk / pixels);
    // The items nobody has taken yet, both ends in one atomic word.
    struct Untaken {
        int front, back;
    };
    std::atomic<Untaken> untaken{Untaken{begin, end}};
    const auto takeChunks = [&](bool fromFront) {
        Untaken now = untaken.load();
        while (now.front < now.back) {
            const int size = std::min(chunk, now.back - now.front);
            const Untaken after = fromFront ? Untaken{now.front + size, now.back} : Untaken{now.front, now.back - size};
            if (!untaken.compare_exchange_weak(now, after)) continue;  // taken meanwhile: `now` is reloaded
            if (fromFront)
                work(now.front, now.front + size);
            else
                work(now.back - size, now.back);
            now = untaken.load();
        }
    };
    const auto stopHandingOut = [&] { untaken.store(Untaken{end, end}); };
    std::exception_ptr workerFailure;
    std::jthread worker;
    try {
        worker = std::jthread([&] {
            try {
                takeChunks(false);
            } catch (...) {
                workerFailure = std::current_exception();
                stopHandingOut();
            }
        });
    } catch (const std::system_error&) {  // the system refused a thread: all on this one
        work(begin, end);
        return;
    }
    try {
        takeChunks(true);
    } catch (...) {
        stopHandingOut();
        throw;  // the worker is joined as it goes out of scope
    }
    worker.join();
    if (workerFailure) std::rethrow_exception(workerFailure);
}

}  // namespace tilora
