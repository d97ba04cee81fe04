// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QIODevice>
#include <QStringList>

namespace tilora::tool {

// One line per command, shown by --help and after a usage error.
extern const char kUsage[];

// Runs one tilora-store command (arguments without the program name),
// writing listings and extracted bytes to `out`. Throws TiloraError with a
// one-line message for any failure; a store file is only ever replaced whole.
void RunStoreCommand(const QStringList& arguments, QIODevice& out);

}  // namespace tilora::tool
