// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The main window's see-through colour in the artwork: exactly where the
// banner's hole is, and nowhere else.
#include <QImage>

namespace tilora::art {

// Paints every pixel set in `hole` (a Format_Mono image of the picture's
// size) in the window key, without blending.
void FillKeyHole(QImage& picture, const QImage& hole);

// Moves every pixel whose colour happens to equal the window key, outside the
// optional `exempt` mask, one step off it in the green channel.
void ScrubKeyColour(QImage& picture, const QImage& exempt = {});

}  // namespace tilora::art
