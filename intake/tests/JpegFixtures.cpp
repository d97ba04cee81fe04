// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/tests/IntakeFixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace tilora::testkit {

// Encodes JPEG test pictures in memory with libjpeg. EncodeJpegRows does the encoding and pulls
// RGB rows from a callback one at a time, top to bottom, so a large picture need not exist as a
// whole; EncodeJpeg feeds it the rows of a QImage, and QuartersJpeg two prepared rows. The colour
// space must be set before jpeg_set_defaults, which derives the file's colour model from it, and
// progression after.
QByteArray EncodeJpegRows(int width, int height, const std::function<void(int y, uchar* rgbRow)>& rgbRowAt,
                          JpegKind kind, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // With a null buffer and size 0, libjpeg allocates the output itself and enlarges it as
    // needed; it has to be released with free once the bytes are copied.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    switch (kind) {
    case JpegKind::Grey: info.input_components = 1; info.in_color_space = JCS_GRAYSCALE; break;
    case JpegKind::AdobeCmyk: info.input_components = 4; info.in_color_space = JCS_CMYK; break;
    default: info.input_components = 3; info.in_color_space = JCS_RGB; break;
    }
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (kind == JpegKind::Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uchar> source(size_t(width) * 3);
    std::vector<JSAMPLE> row(size_t(width) * 4);
    while (info.next_scanline < info.image_height) {
        rgbRowAt(int(info.next_scanline), source.data());
        for (int x = 0; x < width; ++x) {
            const uchar r = source[3 * x], g = source[3 * x + 1], b = source[3 * x + 2];
            if (kind == JpegKind::Grey) {
                row[x] = JSAMPLE(qGray(r, g, b));
            } else if (kind == JpegKind::AdobeCmyk) {  // inverted ink, as Adobe writes it
                // Black is the ink common to all three colours: (200, 100, 50) gives k = 55, inks
                // 0, 127, 191 and stored bytes 255, 128, 64, 200. Pure black has k = 255 and would
                // divide by zero, hence the test in ink.
                const int k = std::min({255 - r, 255 - g, 255 - b});
                const auto ink = [k](int c) { return k == 255 ? 0 : (255 - c - k) * 255 / (255 - k); };
                row[4 * x] = JSAMPLE(255 - ink(r));
                row[4 * x + 1] = JSAMPLE(255 - ink(g));
                row[4 * x + 2] = JSAMPLE(255 - ink(b));
                row[4 * x + 3] = JSAMPLE(255 - k);
            } else {
                row[3 * x] = r;
                row[3 * x + 1] = g;
                row[3 * x + 2] = b;
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    std::free(out);
    return bytes;
}

QByteArray EncodeJpeg(const QImage& picture, JpegKind kind) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // QImage pads its rows to four bytes, so exactly width * 3 bytes are copied from each scan
    // line.
    return EncodeJpegRows(
        rgb.width(), rgb.height(),
        [&](int y, uchar* row) { std::copy_n(rgb.constScanLine(y), size_t(rgb.width()) * 3, row); }, kind);
}

QByteArray QuartersJpeg(int width, int height) {
    const int halfWidth = width / 2, halfHeight = height / 2;  // as Quarters divides them
    const auto rowOf = [&](const QColor& left, const QColor& right) {
        std::vector<uchar> row(size_t(width) * 3);
        for (int x = 0; x < width; ++x) {
            const QColor& colour = x < halfWidth ? left : right;
            row[3 * x] = uchar(colour.red());
            row[3 * x + 1] = uchar(colour.green());
            row[3 * x + 2] = uchar(colour.blue());
        }
        return row;
    };
    // The colours are numbered clockwise from the top left, so the bottom row takes 3 on its left
    // and 2 on its right.
    const std::vector<uchar> top = rowOf(kQuarterColours[0], kQuarterColours[1]);
    const std::vector<uchar> bottom = rowOf(kQuarterColours[3], kQuarterColours[2]);
    return EncodeJpegRows(width, height, [&](int y, uchar* row) {
        std::copy(y < halfHeight ? top.begin() : bottom.begin(), y < halfHeight ? top.end() : bottom.end(), row);
    });
}

}  // namespace tilora::testkit
