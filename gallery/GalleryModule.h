// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery module's edge: the gallery window lives in a module of its own
// (tilora-gallery), loaded when the pointer first rests on "Pobierz" (or on
// its first press), so the embedded browser's large libraries are not loaded,
// and take no memory, unless the child points at the gallery or opens it. Both sides of the edge list this header.
#include <QString>
#include <QWidget>

#include "common/MakePuzzleFromJpeg.h"

namespace tilora {

// The module's file name without its suffix, and the function it exports: it
// shows the gallery window modally over owner, and answers false, with the
// error's text, when the gallery cannot be shown.
inline const QString kGalleryModuleName = QStringLiteral("tilora-gallery");
inline constexpr char kGalleryEntryName[] = "TiloraRunGallery";
using GalleryEntry = bool (*)(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle, QString* error);
// The function that makes the gallery window ready, hidden, over owner (the
// site served, the browser started, the page loading), so that an opening
// soon after shows it at once; false, with the error's text, when it cannot.
inline constexpr char kGalleryPrepareName[] = "TiloraPrepareGallery";
using GalleryPrepare = bool (*)(QWidget* owner, QString* error);

}  // namespace tilora
