// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The one gallery window of the run, kept hidden between openings: the first
// opening, or the pointer resting on "Pobierz" before it, makes it and starts
// loading the gallery page, and every later opening shows it again at once,
// its page loaded anew while it was hidden.
#include <QWidget>

#include "common/MakePuzzleFromJpeg.h"

namespace tilora {

// Makes the window over owner, hidden, unless it is made already: the site
// served, the embedded browser started and the gallery page loading. Throws
// TiloraError when the site cannot be served.
void PrepareKeptGalleryWindow(QWidget* owner);

// Shows the window modally over owner, made first when it is not ready; a
// picture chosen there goes to makePuzzle. Once closed, it hides and goes
// back to what a new window shows.
void RunKeptGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle);

}  // namespace tilora
