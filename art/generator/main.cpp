// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-artgen: renders the built-in artwork from its drawings and writes the
// two store containers that the program carries, dane.store and grafika.store.
//   tilora-artgen <drawings folder> <output folder>
#include <QDir>

#include "art/generator/ArtItems.h"
#include "art/generator/GeneratorMain.h"
#include "art/generator/StorePacking.h"

int main(int argc, char** argv) {
    using namespace tilora::art;
    return RunGenerator(argc, argv, QStringLiteral("tilora-artgen <drawings folder> <output folder>"), 2,
                        [](const QStringList& args) {
                            const BuiltInArt art = BuildArt(args[1]);
                            const QDir out(args[2]);
                            WriteFile(out.filePath(QStringLiteral("dane.store")), PackStore(art.dane));
                            WriteFile(out.filePath(QStringLiteral("grafika.store")), PackStore(art.grafika));
                        });
}
