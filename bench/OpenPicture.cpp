// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-open-picture FILE: turns FILE into the board picture once, as
// "Otwórz" does, and exits: 0 when it did, 1 with the error's text on the
// error stream when it did not. The intake benchmark runs it as a whole
// process, the way a child's photo is opened: once, cold.
#include <cstdio>

#include "common/TiloraError.h"
#include "intake/PictureIntake.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tilora-open-picture FILE\n");
        return 2;
    }
    try {
        return tilora::OpenPictureFile(QString::fromLocal8Bit(argv[1])).isNull() ? 1 : 0;
    } catch (const tilora::TiloraError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
        return 1;
    }
}
