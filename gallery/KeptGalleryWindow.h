// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery window kept hidden between openings, for a while: the first
// opening, or the pointer resting on "Pobierz" before it, makes it and starts
// loading the gallery page, and an opening soon after shows it again at once,
// its page loaded anew while it was hidden. Once its ready time has passed
// (gallery/GalleryConstants.h) it is let go with its browser's page and
// renderer process, and the next opening makes it anew.
#include <QWidget>

#include "common/MakePuzzleFromJpeg.h"

namespace tilora {

// Makes the window over owner, hidden, unless it is made already: the site
// served, the embedded browser started and the gallery page loading; it is
// kept ready for a pointer's rest. Throws TiloraError when the site cannot be
// served or the browser cannot start.
void PrepareKeptGalleryWindow(QWidget* owner);

// Shows the window modally over owner, made first when it is not ready; a
// picture chosen there goes to makePuzzle. Once closed, it hides, goes back
// to what a new window shows and is kept ready for a second opening. Throws
// TiloraError when the browser's renderer ended while it showed.
void RunKeptGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle);

}  // namespace tilora
