// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>

class QPainter;
class QPrinter;
class QRect;
class QWidget;

namespace tilora {

// What "Drukuj" does: with no board picture, tells the user there is nothing
// to print yet and shows no dialog. Otherwise runs the printer dialog on
// printer (cancel prints nothing and changes nothing) and prints the board
// picture with PrintBoardPicture. The caller keeps printer for the whole run,
// so the choices made in the dialog hold for the next print.
// Throws TiloraError when printing fails, also when memory runs out.
void PrintPicture(QWidget* parent, const QImage& boardPicture, QPrinter& printer);

// Prints the board picture as it stands, without asking: a 24-bit working copy
// of it goes to PrintBitmap at full size. An empty picture prints nothing.
// Throws TiloraError when printing fails.
void PrintBoardPicture(QPrinter& printer, const QImage& boardPicture);

// Prints bitmap on one page, in the top-left corner of the printable area,
// fitted to that area. A bitmap with no pixels
// begins no job. The wait cursor shows while the job runs. A failure once the
// job has begun aborts the job; in every case the cursor is restored before
// the TiloraError travels on.
void PrintBitmap(QPrinter& printer, const QImage& bitmap);

// Draws the whole bitmap stretched into destination on the canvas's device,
// from a 24-bit RGB copy made for this one drawing. The device does the
// stretching: the bitmap's pixels are sent once, unscaled.
// Throws TiloraError when memory for the copy runs out.
void DrawBitmapStretched(QPainter& canvas, const QRect& destination, const QImage& bitmap);

}  // namespace tilora
