// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once

// Marks a function whose pixel loop the compiler vectorises only with the
// byte shuffles of AVX2 (three-byte pixels): it is built twice, for AVX2 and
// for any x86-64, and the loader picks the one the processor runs. Sanitizer
// builds and other compilers and processors get the one plain version.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define TILORA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TILORA_VECTOR_CLONES
#endif
