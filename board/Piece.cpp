// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/Piece.h"

#include "board/BoardConstants.h"


namespace tilora {

// Copies a picture into premultiplied ARGB32, making pixels of the key colour see-through and
// keeping the others opaque.
Piece::Piece(int column, int row, QPoint pos) : m_column(column), m_row(row), m_pos(pos) {}

void WriteKeyedImage(const QImage& picture, QImage& shown) {
    const QImage source = picture.format() == QImage::Format_BGR888 ? picture : picture.convertToFormat(QImage::Format_BGR888);
    const int width = source.width();
    const int height = source.height();
    // A target that already fits keeps its size and format, and every pixel of it is overwritten
    // below.
    if (shown.size() != source.size() || shown.format() != QImage::Format_ARGB32_Premultiplied)
        shown = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    const uchar* sbits = source.constBits();
    // Rows may be padded, so they are stepped by bytesPerLine: 5 pixels fill 15 bytes but usually
    // take 16.
    const qsizetype sstride = source.bytesPerLine();
    uchar* dbits = shown.bits();
    const qsizetype dstride = shown.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const uchar* from = sbits + y * sstride;  // blue, green, red
        auto* to = reinterpret_cast<QRgb*>(dbits + y * dstride);
        for (int x = 0; x < width; ++x) {
            // qRgb sets alpha 255, so the colour needs no premultiplying, and the key matches only
            // if it has alpha 255 too.
            const QRgb colour = qRgb(from[3 * x + 2], from[3 * x + 1], from[3 * x]);
            to[x] = colour == board::kColourKey ? 0 : colour;
        }
    }
}

}  // namespace tilora
