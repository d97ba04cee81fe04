// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/tests/FailingAllocations.h"

#include <atomic>

namespace {

// The sizes refused, from and below; an empty range refuses none.
std::atomic<size_t> g_refusedFrom{0};
std::atomic<size_t> g_refusedBelow{0};

}  // namespace

#ifndef __SANITIZE_ADDRESS__
// The C library's allocator under its own name, which it keeps for programs
// that put their own malloc before it. Qt's pictures and operator new both
// come here; free, realloc and calloc stay the library's and agree with it.
extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) noexcept {
    if (size >= g_refusedFrom.load(std::memory_order_relaxed) && size < g_refusedBelow.load(std::memory_order_relaxed))
        return nullptr;
    return __libc_malloc(size);
}
#endif

namespace tilora::testkit {

FailingAllocations::FailingAllocations(size_t from, size_t below) {
    g_refusedFrom = from;
    g_refusedBelow = below;
}

FailingAllocations::~FailingAllocations() {
    g_refusedFrom = 0;
    g_refusedBelow = 0;
}

bool FailingAllocations::Possible() {
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

}  // namespace tilora::testkit
