#pragma once
#include "board/BoardConstants.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

namespace tilora {

// The number of processor cores, asked of the system once: the question
// reads system files, too slow for every small picture.
inline unsigned CoreCount() {
    static const unsigned cores = std::thread::hardware_concurrency();
    return cores;
}

// The fewest items worth a thread of their own when each item is
// `pixelsPerItem` pixels of work.
inline int PartSizeFor(int pixelsPerItem) {
    const int pixels = std::max(pixelsPerItem, 1);
    return (board::kMinPixelsPerThread + pixels - 1) / pixels;
}

// Calls work(first, last) over [begin, end) split in two halves: the upper
// half on a thread of its own, the lower one on the calling thread. One call
// over the whole range when a half would hold fewer than minimumPerPart
// items, when the machine has a single core, or when no thread can be
// started. Returns once both halves are done; an exception thrown by either
// reaches the caller (the calling thread's first). The halves must write to
// no memory in common.
template <typename Work>
void OnTwoCores(int begin, int end, int minimumPerPart, const Work& work) {
    const int count = end - begin;
    if (count < 2 * minimumPerPart || count < 2 || CoreCount() < 2) {
        work(begin, end);
        return;
    }
    const int middle = begin + count / 2;
    std::exception_ptr workerFailure;
    std::jthread worker;
    try {
        worker = std::jthread([&] {
            try {
                work(middle, end);
            } catch (...) {
                workerFailure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {  // the system refused a thread: all on this one
        work(begin, end);
        return;
    }
    work(begin, middle);  // should it throw, the worker is joined as it goes out of scope
    worker.join();
    if (workerFailure) std::rethrow_exception(workerFailure);
}

}  // namespace tilora
