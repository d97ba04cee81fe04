// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// PNG items decoded straight through libpng, into the form Qt's own reader
// gives them. Qt's reader first looks through every image format plugin on
// the disk, which costs more than decoding the logo itself, and it cannot be
// used before the application object exists; the window's artwork is
// unpacked while Qt is still starting.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tilora {

// The picture of a PNG file of 8 bits a channel, or fewer, in Format_ARGB32
// (not premultiplied); a null picture for any other file, or one that cannot
// be read, with the reason in *error.
QImage ReadPngPicture(const QByteArray& file, QString* error);

}  // namespace tilora
