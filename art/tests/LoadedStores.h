// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The two built-in artwork stores, each loaded once and kept for the rest of
// the run: for tests and benchmarks that read artwork again and again.
#include "store/Store.h"

namespace tilora::testkit {

Store& MainWindowArt();
Store& GalleryWindowArt();

}  // namespace tilora::testkit
