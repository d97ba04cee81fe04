// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QLatin1StringView>

#include <array>
#include <span>

#include "intake/PictureReader.h"

namespace tilora {

// One picture format the game reads, and everything made from it: the open
// dialog's choices, the reader chosen by a file's extension, the clipboard
// type a paste takes and the fuzz target that feeds its reader.
struct PictureFormat {
    // Its name in the open dialog's choice ("JPEG").
    QLatin1StringView name;
    // File name extensions that choose it, lower case, without the dot, the
    // format's usual one first; an unused place stays empty.
    std::array<QLatin1StringView, 2> extensions;
    const PictureReader* reader;
    // The clipboard type of its encoded pictures, empty when a paste does
    // not take it, and its place among the pasted types: when the clipboard
    // offers several, the lowest rank is taken (lossless and see-through
    // ones before JPEG).
    QLatin1StringView clipboardType;
    int pasteRank;
    // The fuzz target that opens files of this format; its seeds and kept
    // findings live in fuzz/seeds/<name> and fuzz/regressions/<name>.
    QLatin1StringView fuzzTarget;
};

// Every format, in the order of the open dialog's choices.
std::span<const PictureFormat> PictureFormats();

// A type a paste takes, with the extension whose reader reads its bytes.
struct PastedType {
    QLatin1StringView clipboardType;
    QLatin1StringView extension;
};

// The clipboard types of the formats that have one, lowest rank first.
std::span<const PastedType> PastedTypes();

}  // namespace tilora
