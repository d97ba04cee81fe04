// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

#include "intake/PictureReader.h"

namespace tilora {

// Reads a picture with one of Qt's readers ("png", "gif", "ico"; an empty
// format lets Qt tell by the content). The declared size is checked before
// any pixel memory is taken. An icon file gives its largest picture; a
// 16-bit PNG with a transparent colour is read around Qt's fault with it.
// Throws TiloraError: failureText, followed for a PNG by libpng's reason
// when it gives one ("PNG image is not valid: IDAT: CRC error"), or Qt's own
// message when failureText is empty; the size-limit error; the
// out-of-memory error when the picture needs more than Qt's readers may take.
QImage ReadWithQt(const QByteArray& bytes, const QByteArray& format, const QString& failureText = {});

// The formats read with Qt's readers: .png and .gif, or bytes that start
// with their signatures, and .ico by its extension only. A GIF's first
// picture must be whole. Their failures read "PNG image is not valid",
// "GIF image is not valid" and "Icon image is not valid".
extern const PictureReader kPngReader;
extern const PictureReader kGifReader;
extern const PictureReader kIconReader;

}  // namespace tilora
