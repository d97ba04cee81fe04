// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tilora {

// How the intake reads one picture format: how its content is told apart in
// a file without extension, and how its bytes become a picture. Each
// format's file defines its reader; the table of formats (PictureFormats.h)
// gives each its extensions.
struct PictureReader {
    // True when the bytes start the way this format's files do; nullptr for
    // a format that is chosen by its extension only.
    bool (*recognises)(const QByteArray& bytes);
    // The picture of the bytes, in any QImage format; throws TiloraError
    // with the format's own message. A reader that decodes a picture smaller
    // than its file's own (a big JPEG) puts the file's size in ownSize when
    // it is given, and the others leave it alone.
    QImage (*read)(const QByteArray& bytes, QSize* ownSize);
};

}  // namespace tilora
