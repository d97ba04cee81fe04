// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-soundgen: synthesises the game's sounds and writes them as WAV files
// into the sound folder, under the names the game looks for.
//   tilora-soundgen <output folder>
#include "art/sound/JoinSound.h"
#include "art/sound/JoinSoundRecipe.h"
#include "art/sound/WavFile.h"
#include "common/ProgramFolders.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tilora-soundgen <output folder>\n");
        return 2;
    }
    using namespace tilora;
    const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(kJoinSoundFileName);
    const QByteArray bytes = art::WavFile(art::SynthesiseJoinSound(), art::kSoundSampleRate);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "tilora-soundgen: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
