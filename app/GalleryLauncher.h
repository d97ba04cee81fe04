// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Opening the gallery window through its module (gallery/GalleryModule.h).
#include <QWidget>

#include <chrono>

#include "common/MakePuzzleFromJpeg.h"

namespace tilora {

// How long the pointer rests still on "Pobierz" before the gallery is made
// ready: a pointer crossing the button on its way elsewhere does not make it
// (the making blocks the window for a moment and keeps the browser's memory
// for a while), and the button's lit face is painted first.
inline constexpr std::chrono::milliseconds kGalleryPrepareDelay{25};

// Shows the gallery window modally over owner; a picture chosen there goes to
// makePuzzle, and the window stays open when makePuzzle refuses it. Throws
// TiloraError when the gallery module cannot be loaded or its site cannot be served.
void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle);

// Once the pointer rests on button, the gallery window over owner is made
// ready, hidden, so that a press soon after shows it sooner. A gallery that
// cannot be made ready is left alone: the press says why.
void PrepareGalleryWhilePointing(QWidget* button, QWidget* owner);

}  // namespace tilora
