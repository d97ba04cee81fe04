// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery module's entry points, looked up by name when the main window
// first makes ready or opens the gallery.
#include "gallery/GalleryModule.h"

#include "common/LateModules.h"
#include "gallery/GalleryWindowTexts.h"
#include "gallery/KeptGalleryWindow.h"

extern "C" Q_DECL_EXPORT bool TiloraPrepareGallery(QWidget* owner, QString* error) {
    return tilora::HandBackErrors([&] { tilora::PrepareKeptGalleryWindow(owner); }, error,
                                  tilora::gallery::texts::kOutOfMemoryText);
}

extern "C" Q_DECL_EXPORT bool TiloraRunGallery(QWidget* owner, const tilora::MakePuzzleFromJpeg& makePuzzle,
                                               QString* error) {
    return tilora::HandBackErrors([&] { tilora::RunKeptGalleryWindow(owner, makePuzzle); }, error,
                                  tilora::gallery::texts::kOutOfMemoryText);
}
