// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/Fonts.h"

namespace tilora {
namespace {

const QString kDejaVuSans = QStringLiteral("DejaVu Sans");
const QString kLiberationSans = QStringLiteral("Liberation Sans");

}  // namespace

void InstallFontSubstitutes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QFont::insertSubstitution(kArial, kLiberationSans);
    QFont::insertSubstitution(kVerdana, kDejaVuSans);
    // Not the Wine fonts' Tahoma clone: its ascent leaves out the accents of
    // capitals such as "Ś", which a label sized to its text then cuts off,
    // and its bold face is hardly heavier than the regular one.
    QFont::insertSubstitution(kTahoma, kDejaVuSans);
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The stand-ins hold every letter the window writes; without merging Qt
    // skips asking fontconfig for fallback fonts, a costly query at start.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace tilora
