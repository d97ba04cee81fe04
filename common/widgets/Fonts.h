// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The windows' fonts. The designs name Verdana, Tahoma and Arial; these are
// mapped once at start onto free fonts installed with the program, so text
// looks the same on every machine. Sizes are character heights in pixels.
#include <QFont>
#include <QString>

namespace tilora {

inline const QString kVerdana = QStringLiteral("Verdana");
inline const QString kTahoma = QStringLiteral("Tahoma");
inline const QString kArial = QStringLiteral("Arial");

// Registers the stand-ins: Arial -> Liberation Sans; Tahoma and Verdana ->
// DejaVu Sans. Safe to call more than once; only the first call does the work.
void InstallFontSubstitutes();

// A font of the given family with a character height of pixelSize pixels,
// drawn from that family's font alone (no other font fills in letters).
QFont PixelFont(const QString& family, int pixelSize, bool bold);

}  // namespace tilora
