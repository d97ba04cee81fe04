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
    // with the format's own message. A reader that can decode a picture
    // smaller than its file's own (a big JPEG) does so while both sides stay
    // at least minimumSide long (0: never smaller), and puts the file's size
    // in ownSize when it is given; the others ignore minimumSide and leave
    // ownSize alone.
    QImage (*read)(const QByteArray& bytes, int minimumSide, QSize* ownSize);
};

}  // namespace tilora
