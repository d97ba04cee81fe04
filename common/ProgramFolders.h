// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Where the program's own files lie, relative to the program's folder: first
// as built (the build tree's bin/ folder), then as installed (<prefix>/bin/).
#include <QString>
#include <QStringList>

namespace tilora {

// The modules loaded on first use (see LateModules.h).
inline const QStringList kModuleFolders = {QStringLiteral("."), QStringLiteral("../lib/tilora")};
// The built-in demo gallery site, drawn by the build and installed with the program.
inline const QStringList kSiteFolders = {QStringLiteral("../site"), QStringLiteral("../share/tilora/site")};
// The game's sounds, synthesised by the build (tilora-soundgen) and installed with the program.
inline const QStringList kSoundFolders = {QStringLiteral("../sounds"), QStringLiteral("../share/tilora/sounds")};
// The sound of two pieces joining, in the sound folder.
inline const QString kJoinSoundFileName = QStringLiteral("join.wav");

// `folders` made absolute against the program's folder, in the same order.
QStringList BesideProgram(const QStringList& folders);

// The first of `folders` (relative to the program's folder) that exists, or
// an empty string when none does.
QString FirstFolderBesideProgram(const QStringList& folders);

}  // namespace tilora
