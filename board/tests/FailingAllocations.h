// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Memory that cannot be had, for the tests of what the board does then: the
// test program's own malloc, which refuses the sizes asked for while a
// FailingAllocations lives and hands every other request to the C library.
// The sanitizer builds bring their own malloc: there the tests skip.
#include <cstddef>

namespace tilora::testkit {

class FailingAllocations {
public:
    // Every allocation of at least `from` and fewer than `below` bytes fails.
    FailingAllocations(size_t from, size_t below);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // False where the test program cannot have a malloc of its own.
    static bool Possible();
};

}  // namespace tilora::testkit
