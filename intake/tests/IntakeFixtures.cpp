// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/tests/IntakeFixtures.h"

#include <stdexcept>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QtEndian>

namespace tilora::testkit {
namespace {

// Makes the test pictures, encodes them with Qt, alters the size their headers declare and writes
// them to disk. WithDeclaredSize changes a copy in place at the fixed offsets of each format, so
// it expects a well-formed file of the kind named. Encoding, patching and writing throw
// std::runtime_error when they fail, so a test stops there instead of running on a broken fixture.
void SetBigEndian32(QByteArray& b, int at, quint32 v) { qToBigEndian(v, b.data() + at); }

}  // namespace

QImage Quarters(int width, int height, QImage::Format format) {
    QImage picture(width, height, format);
    QPainter painter(&picture);
    // For odd sizes the right and bottom quarters take the extra pixel: a width of 5 splits into 2
    // and 3. Together the four cover every pixel, which a new QImage leaves undefined.
    const int w = width / 2, h = height / 2;
    painter.fillRect(0, 0, w, h, kQuarterColours[0]);
    painter.fillRect(w, 0, width - w, h, kQuarterColours[1]);
    painter.fillRect(w, h, width - w, height - h, kQuarterColours[2]);
    painter.fillRect(0, h, w, height - h, kQuarterColours[3]);
    return picture;
}

QByteArray EncodeWithQt(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format)) throw std::runtime_error(std::string("cannot write ") + format);
    return bytes;
}

void DirtyFreshMemory(qsizetype bytes) {
    constexpr int kBlocks = 8;
    constexpr char kDirt = 0x5A;
    // All blocks are held until the function returns, so each takes memory of its own instead of
    // reusing the one before.
    std::vector<std::vector<char>> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(size_t(bytes), kDirt);
        asm volatile("" : : "r"(blocks.back().data()) : "memory");  // the compiler must not drop the writes
    }
}

QByteArray WithDeclaredSize(const QByteArray& file, const char* format, int width, int height) {
    QByteArray b = file;
    const QByteArray kind(format);
    if (kind == "jpg") {  // the first start-of-frame marker holds height, then width
        for (qsizetype i = 2; i + 9 < b.size(); ++i)
            if (uchar(b[i]) == 0xFF && (uchar(b[i + 1]) == 0xC0 || uchar(b[i + 1]) == 0xC2)) {
                // Two marker bytes, two of length and one of precision come before the height.
                // Without such a marker the loop runs out and the function throws.
                qToBigEndian(quint16(height), b.data() + i + 5);
                qToBigEndian(quint16(width), b.data() + i + 7);
                return b;
            }
    } else if (kind == "png") {  // IHDR, with its check value made right again
        // The signature, the chunk length and the chunk type take 16 bytes before the width.
        SetBigEndian32(b, 16, quint32(width));
        SetBigEndian32(b, 20, quint32(height));
        // CRC-32 over chunk type and data
        quint32 crc = 0xFFFFFFFF;
        // Covers the 4 type bytes and 13 data bytes, 12 to 28; the check value itself follows at
        // 29. A stale one would let a reader refuse the file before it looks at the size.
        for (int i = 12; i < 29; ++i) {
            crc ^= uchar(b[i]);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        SetBigEndian32(b, 29, ~crc);
        return b;
    } else if (kind == "bmp") {
        qToLittleEndian(qint32(width), b.data() + 18);
        qToLittleEndian(qint32(height), b.data() + 22);
        return b;
    } else if (kind == "gif") {  // the screen, and the first frame after palette and control block
        // The header, 256 palette entries of 3 bytes, the control block, then the frame's
        // separator and position: 794. This fits the layout Gif writes, not every GIF.
        constexpr int kFrameSizeAt = 13 + 768 + 8 + 5;
        for (int at : {6, kFrameSizeAt}) {
            qToLittleEndian(quint16(width), b.data() + at);
            qToLittleEndian(quint16(height), b.data() + at + 2);
        }
        return b;
    }
    throw std::runtime_error("no declared size for this format");
}

QString WriteFile(const QString& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    // A short write counts as a failure too, so no test reads a truncated fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
    return path;
}

}  // namespace tilora::testkit
