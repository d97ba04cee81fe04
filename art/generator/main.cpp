// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-artgen: renders the built-in artwork from its drawings and writes the
// store containers that the program carries: for each window (dane, grafika)
// one store a set, dane.store at 1x, dane@2x.store and dane@3x.store finer.
//   tilora-artgen <drawings folder> <output folder>
#include <QDir>

#include "art/ArtSetNames.h"
#include "art/generator/ArtItems.h"
#include "art/generator/GeneratorMain.h"
#include "art/generator/StorePacking.h"

int main(int argc, char** argv) {
    using namespace tilora;
    using namespace tilora::art;
    return RunGenerator(argc, argv, QStringLiteral("tilora-artgen <drawings folder> <output folder>"), 2,
                        [](const QStringList& args) {
                            const QDir out(args[2]);
                            for (const int scale : kArtScales) {
                                const BuiltInArt art = BuildArt(args[1], scale);
                                WriteFile(out.filePath(ArtStoreFileName(kMainWindowArtName, scale)), PackStore(art.dane));
                                WriteFile(out.filePath(ArtStoreFileName(kGalleryWindowArtName, scale)),
                                          PackStore(art.grafika));
                            }
                        });
}
