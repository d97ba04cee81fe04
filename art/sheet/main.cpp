// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-artsheet: draws the contact sheet of the built-in artwork.
//   tilora-artsheet <output.png>
#include <QGuiApplication>
#include <QTextStream>

#include "art/sheet/ContactSheet.h"
#include "common/TiloraError.h"

// Draws the artwork's contact sheet and saves it as a PNG at the path given. The platform must be
// set before the application object is built, since Qt picks its plugin there; offscreen needs no
// display, and a value already set wins. Wrong usage returns 2, a failed load or save 1.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "usage: tilora-artsheet <output.png>\n";
        return 2;
    }
    try {
        if (!tilora::art::DrawContactSheet().save(app.arguments()[1], "PNG")) {
            err << "tilora-artsheet: could not write " << app.arguments()[1] << "\n";
            return 1;
        }
    } catch (const tilora::TiloraError& e) {
        err << "tilora-artsheet: " << e.Text() << "\n";
        return 1;
    }
    return 0;
}
