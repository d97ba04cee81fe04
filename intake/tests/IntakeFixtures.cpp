#include "intake/tests/IntakeFixtures.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include "common/LittleEndian.h"

namespace tilora::fixtures {
namespace {

quint32 colourRef(QRgb c) { return quint32(qRed(c)) | quint32(qGreen(c)) << 8 | quint32(qBlue(c)) << 16; }

// Stores row y of the picture as LZW codes of 9 bits, clearing the code
// table often enough that the code width never grows: valid, if not small.
QByteArray gifLzw(const QImage& indexed) {
    constexpr int kClear = 256, kEnd = 257, kCodesPerClear = 250;
    QByteArray packed;
    quint32 bitBuffer = 0;
    int bitCount = 0;
    const auto putCode = [&](int code) {
        bitBuffer |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            packed.append(char(bitBuffer & 0xFF));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    int sinceClear = kCodesPerClear;
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == kCodesPerClear) {
                putCode(kClear);
                sinceClear = 0;
            }
            putCode(indexed.pixelIndex(x, y));
            ++sinceClear;
        }
    putCode(kEnd);
    if (bitCount > 0) packed.append(char(bitBuffer & 0xFF));
    QByteArray blocks;
    blocks.append(char(8));  // minimum code size
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray chunk = packed.mid(at, 255);
        blocks.append(char(chunk.size()));
        blocks.append(chunk);
    }
    blocks.append(char(0));
    return blocks;
}

void setBigEndian32(QByteArray& b, int at, quint32 v) { qToBigEndian(v, b.data() + at); }

void pngChunk(QByteArray& png, const char* type, const QByteArray& data) {
    QByteArray body(type, 4);
    body += data;
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    png.append(length, 4);
    png += body;
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))), crc);
    png.append(crc, 4);
}

// A whole PNG file around rows that already carry their filter bytes, with
// any further chunks (such as tRNS) between the header and the pixels.
QByteArray pngFile(QSize size, char bitDepth, char colourType, char interlace, const QByteArray& rows,
                   const QList<std::pair<const char*, QByteArray>>& moreChunks = {}) {
    uLongf packedSize = compressBound(uLong(rows.size()));
    QByteArray packed(qsizetype(packedSize), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.constData()),
             uLong(rows.size()));
    packed.resize(qsizetype(packedSize));

    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = bitDepth;
    header[9] = colourType;
    header[12] = interlace;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    pngChunk(png, "IHDR", header);
    for (const auto& [type, data] : moreChunks) pngChunk(png, type, data);
    pngChunk(png, "IDAT", packed);
    pngChunk(png, "IEND", {});
    return png;
}

}  // namespace

QByteArray InterlacedPng(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    struct Pass { int x0, y0, dx, dy; };
    constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray raw;
    for (const Pass& p : kAdam7)
        for (int y = p.y0; y < rgb.height(); y += p.dy) {
            if (p.x0 >= rgb.width()) break;
            raw.append('\0');  // no filter
            for (int x = p.x0; x < rgb.width(); x += p.dx)
                raw.append(reinterpret_cast<const char*>(rgb.constScanLine(y)) + 3 * x, 3);
        }
    constexpr char kRgb = 2, kInterlaced = 1;
    return pngFile(rgb.size(), 8, kRgb, kInterlaced, raw);
}

QByteArray BmpFile(int width, int height, int bitsPerPixel, quint32 compression, const QByteArray& palette,
                   const QByteArray& pixels, const QList<quint32>& masks) {
    constexpr quint32 kInfoHeaderSize = 40, kV4HeaderSize = 108;
    // Three masks follow the 40-byte header; four (with alpha) sit inside a version 4 header.
    const quint32 headerSize = masks.size() == 4 ? kV4HeaderSize : kInfoHeaderSize;
    const quint32 masksAfterHeader = masks.size() == 3 ? 12 : 0;
    const quint32 dataOffset = 14 + headerSize + masksAfterHeader + palette.size();
    QByteArray b("BM");
    AppendLe<quint32>(b, dataOffset + pixels.size());
    AppendLe<quint32>(b, 0);
    AppendLe<quint32>(b, dataOffset);
    AppendLe<quint32>(b, headerSize);
    AppendLe<quint32>(b, quint32(width));
    AppendLe<quint32>(b, quint32(height));
    AppendLe<quint16>(b, 1);
    AppendLe<quint16>(b, bitsPerPixel);
    AppendLe<quint32>(b, compression);
    AppendLe<quint32>(b, pixels.size());
    AppendLe<quint32>(b, 3780);
    AppendLe<quint32>(b, 3780);
    AppendLe<quint32>(b, palette.size() / 4);
    AppendLe<quint32>(b, 0);
    for (quint32 mask : masks) AppendLe<quint32>(b, mask);
    b.append(QByteArray(qsizetype(14 + headerSize + masksAfterHeader) - b.size(), '\0'));
    return b + palette + pixels;
}

QByteArray BmpWithMasks(const QImage& picture, int bitsPerPixel, const QList<quint32>& masks) {
    const QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
    const int bytesPerPixel = bitsPerPixel / 8;
    const int stride = (picture.width() * bytesPerPixel + 3) & ~3;
    // Each 8-bit channel scaled to its mask's bits, rounded.
    const auto channel = [](int value, quint32 mask) -> quint32 {
        if (mask == 0) return 0;
        const int shift = std::countr_zero(mask);
        const quint64 largest = mask >> shift;
        return quint32((value * largest + 127) / 255) << shift;
    };
    QByteArray pixels(qsizetype(stride) * picture.height(), '\0');
    for (int y = 0; y < picture.height(); ++y) {
        char* out = pixels.data() + qsizetype(picture.height() - 1 - y) * stride;  // bottom-up
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            quint32 value = channel(qRed(c), masks[0]) | channel(qGreen(c), masks[1]) | channel(qBlue(c), masks[2]);
            if (masks.size() > 3) value |= channel(qAlpha(c), masks[3]);
            for (int k = 0; k < bytesPerPixel; ++k) out[bytesPerPixel * x + k] = char(value >> (8 * k));
        }
    }
    constexpr quint32 kBitFields = 3;
    return BmpFile(picture.width(), picture.height(), bitsPerPixel, kBitFields, {}, pixels, masks);
}

QByteArray Palette(const QList<QRgb>& colours) {
    QByteArray palette;
    for (QRgb c : colours) AppendLe<quint32>(palette, c & 0xFFFFFF);
    return palette;
}

QByteArray Png16WithColourKey(const QImage& picture, QRgb key, bool grey) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // A colour's 16-bit samples, big-endian; 0xAB becomes 0xABAB: exact both ways.
    const auto appendSamples = [grey](QByteArray& to, QRgb c) {
        constexpr int kEightToSixteen = 257;
        for (const int value : {qRed(c), qGreen(c), qBlue(c)}) {
            char bytes[2];
            qToBigEndian(quint16(value * kEightToSixteen), bytes);
            to.append(bytes, 2);
            if (grey) break;  // a grey picture keeps one sample, the red
        }
    };
    QByteArray raw;
    for (int y = 0; y < rgb.height(); ++y) {
        raw.append('\0');  // no filter
        for (int x = 0; x < rgb.width(); ++x) appendSamples(raw, rgb.pixel(x, y));
    }
    QByteArray transparent;
    appendSamples(transparent, key);
    constexpr char kGrey = 0, kRgb = 2;
    return pngFile(rgb.size(), 16, grey ? kGrey : kRgb, 0, raw, {{"tRNS", transparent}});
}

void DirtyFreshMemory(qsizetype bytes) {
    constexpr int kBlocks = 8;
    constexpr char kDirt = 0x5A;
    std::vector<std::vector<char>> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(size_t(bytes), kDirt);
        asm volatile("" : : "r"(blocks.back().data()) : "memory");  // the compiler must not drop the writes
    }
}

QImage Quarters(int width, int height, QImage::Format format) {
    QImage picture(width, height, format);
    QPainter painter(&picture);
    const int w = width / 2, h = height / 2;
    painter.fillRect(0, 0, w, h, kQuarterColours[0]);
    painter.fillRect(w, 0, width - w, h, kQuarterColours[1]);
    painter.fillRect(w, h, width - w, height - h, kQuarterColours[2]);
    painter.fillRect(0, h, w, height - h, kQuarterColours[3]);
    return picture;
}

namespace {

// Encodes width x height pixels whose RGB rows rgbRowAt fills one at a time,
// so a big picture never has to be held whole.
QByteArray encodeJpegRows(int width, int height, JpegKind kind,
                          const std::function<void(int y, uchar* rgbRow)>& rgbRowAt) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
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
    jpeg_set_quality(&info, 95, TRUE);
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

}  // namespace

QByteArray EncodeJpeg(const QImage& picture, JpegKind kind) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return encodeJpegRows(rgb.width(), rgb.height(), kind, [&](int y, uchar* row) {
        std::copy_n(rgb.constScanLine(y), size_t(rgb.width()) * 3, row);
    });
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
    const std::vector<uchar> top = rowOf(kQuarterColours[0], kQuarterColours[1]);
    const std::vector<uchar> bottom = rowOf(kQuarterColours[3], kQuarterColours[2]);
    return encodeJpegRows(width, height, JpegKind::Colour, [&](int y, uchar* row) {
        std::copy(y < halfHeight ? top.begin() : bottom.begin(), y < halfHeight ? top.end() : bottom.end(), row);
    });
}

QByteArray EncodeWithQt(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format)) throw std::runtime_error(std::string("cannot write ") + format);
    return bytes;
}

QByteArray Bmp24(const QImage& picture, bool topDown) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int stride = (picture.width() * 3 + 3) & ~3;
    QByteArray pixels(qsizetype(stride) * picture.height(), '\0');
    for (int row = 0; row < picture.height(); ++row) {
        const int y = topDown ? row : picture.height() - 1 - row;
        char* out = pixels.data() + qsizetype(row) * stride;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            out[3 * x] = char(qBlue(c));
            out[3 * x + 1] = char(qGreen(c));
            out[3 * x + 2] = char(qRed(c));
        }
    }
    return BmpFile(picture.width(), topDown ? -picture.height() : picture.height(), 24, 0, {}, pixels);
}

QByteArray BmpRle8(const QImage& picture) {
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QByteArray palette = Palette(indexed.colorTable());
    QByteArray pixels;
    for (int y = indexed.height() - 1; y >= 0; --y) {  // bottom-up
        for (int x = 0; x < indexed.width();) {
            int run = 1;
            while (x + run < indexed.width() && run < 255 && indexed.pixelIndex(x + run, y) == indexed.pixelIndex(x, y))
                ++run;
            pixels.append(char(run));
            pixels.append(char(indexed.pixelIndex(x, y)));
            x += run;
        }
        pixels.append('\0').append('\0');  // end of line
    }
    pixels.append('\0').append('\1');  // end of bitmap
    return BmpFile(indexed.width(), indexed.height(), 8, 1, palette, pixels);
}

QByteArray Gif(const QList<QImage>& frames, int transparentIndex) {
    const int width = frames.first().width(), height = frames.first().height();
    QImage first = frames.first().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> colours = first.colorTable();
    for (const QImage& frame : frames.mid(1))  // every frame shares the first's palette
        for (QRgb c : frame.convertToFormat(QImage::Format_Indexed8).colorTable())
            if (!colours.contains(c)) colours << c;
    colours.resize(256, qRgb(0, 0, 0));

    QByteArray b("GIF89a");
    AppendLe<quint16>(b, width);
    AppendLe<quint16>(b, height);
    b.append(char(0xF7)).append('\0').append('\0');
    for (QRgb c : colours) b.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    for (const QImage& frame : frames) {
        const QImage indexed = frame.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
        b.append("\x21\xF9\x04", 3);
        b.append(char(transparentIndex >= 0 ? 0x09 : 0x08));  // restore to background; see-through flag
        AppendLe<quint16>(b, 10);
        b.append(char(transparentIndex >= 0 ? transparentIndex : 0)).append('\0');
        b.append(char(0x2C));
        AppendLe<quint16>(b, 0);
        AppendLe<quint16>(b, 0);
        AppendLe<quint16>(b, width);
        AppendLe<quint16>(b, height);
        b.append('\0');
        b.append(gifLzw(indexed));
    }
    b.append(char(0x3B));
    return b;
}

QByteArray IconWithSizes(const QList<int>& sizes) {
    QByteArray directory, images;
    AppendLe<quint16>(directory, 0);
    AppendLe<quint16>(directory, 1);
    AppendLe<quint16>(directory, sizes.size());
    quint32 offset = 6 + 16 * sizes.size();
    for (int size : sizes) {
        const QByteArray png = EncodeWithQt(Quarters(size, size, QImage::Format_ARGB32), "png");
        directory.append(char(size % 256)).append(char(size % 256)).append('\0').append('\0');
        AppendLe<quint16>(directory, 1);
        AppendLe<quint16>(directory, 32);
        AppendLe<quint32>(directory, png.size());
        AppendLe<quint32>(directory, offset);
        offset += png.size();
        images += png;
    }
    return directory + images;
}

QByteArray Emf(int width, int height, QRect r, QRgb colour, bool tightBounds) {
    constexpr int kHundredthMmPerInch = 2540, kDpi = 96;
    QByteArray records;
    AppendLe<quint32>(records, 39);  // create solid brush 1
    AppendLe<quint32>(records, 24);
    AppendLe<quint32>(records, 1);
    AppendLe<quint32>(records, 0);
    AppendLe<quint32>(records, colourRef(colour));
    AppendLe<quint32>(records, 0);
    AppendLe<quint32>(records, 37);  // select it
    AppendLe<quint32>(records, 12);
    AppendLe<quint32>(records, 1);
    AppendLe<quint32>(records, 43);  // rectangle
    AppendLe<quint32>(records, 24);
    AppendLe<quint32>(records, r.left());
    AppendLe<quint32>(records, r.top());
    AppendLe<quint32>(records, r.right() + 1);
    AppendLe<quint32>(records, r.bottom() + 1);
    AppendLe<quint32>(records, 14);  // end of file
    AppendLe<quint32>(records, 20);
    AppendLe<quint32>(records, 0);
    AppendLe<quint32>(records, 16);
    AppendLe<quint32>(records, 20);
    QByteArray header;
    AppendLe<quint32>(header, 1);
    AppendLe<quint32>(header, 88);
    const QRect bounds = tightBounds ? r : QRect(0, 0, width, height);
    AppendLe<quint32>(header, bounds.left());  // bounds, pixels, inclusive
    AppendLe<quint32>(header, bounds.top());
    AppendLe<quint32>(header, bounds.right());
    AppendLe<quint32>(header, bounds.bottom());
    AppendLe<quint32>(header, 0);  // frame, hundredths of a millimetre
    AppendLe<quint32>(header, 0);
    AppendLe<quint32>(header, width * kHundredthMmPerInch / kDpi);
    AppendLe<quint32>(header, height * kHundredthMmPerInch / kDpi);
    AppendLe<quint32>(header, 0x464D4520);
    AppendLe<quint32>(header, 0x10000);
    AppendLe<quint32>(header, 88 + records.size());
    AppendLe<quint32>(header, 5);
    AppendLe<quint16>(header, 2);
    AppendLe<quint16>(header, 0);
    AppendLe<quint32>(header, 0);
    AppendLe<quint32>(header, 0);
    AppendLe<quint32>(header, 0);
    AppendLe<quint32>(header, 1920);  // device: pixels and millimetres of a 96 dpi screen
    AppendLe<quint32>(header, 1080);
    AppendLe<quint32>(header, 508);
    AppendLe<quint32>(header, 286);
    return header + records;
}

QByteArray PlaceableWmf(int width, int height, QRect r, QRgb colour, int unitsPerInch, QPoint origin) {
    constexpr int kScreenDpi = 96;
    const auto units = [&](int pixels) { return quint16(pixels * unitsPerInch / kScreenDpi); };
    const auto x = [&](int pixels) { return quint16(origin.x() + units(pixels)); };
    const auto y = [&](int pixels) { return quint16(origin.y() + units(pixels)); };
    QByteArray records;
    const auto record = [&](quint16 function, std::initializer_list<quint16> parameters) {
        AppendLe<quint32>(records, 3 + quint32(parameters.size()));
        AppendLe<quint16>(records, function);
        for (quint16 p : parameters) AppendLe<quint16>(records, p);
    };
    const quint32 ref = colourRef(colour);
    constexpr quint16 kNullPen = 5, kAnisotropic = 8;
    record(0x020B, {y(0), x(0)});                             // window origin
    record(0x020C, {units(height), units(width)});            // window extent
    record(0x0103, {kAnisotropic});                           // map mode, as drawing programs write
    record(0x02FA, {kNullPen, 0, 0, 0, 0});                   // pen 0: draws no outline
    record(0x012D, {0});
    record(0x02FC, {0, 0xFFFF, 0x00FF, 0});                   // brush 1: white
    record(0x012D, {1});
    record(0x041B, {y(height), x(width), y(0), x(0)});        // the white page over the whole frame
    record(0x02FC, {0, quint16(ref & 0xFFFF), quint16(ref >> 16), 0});  // brush 2: the colour
    record(0x012D, {2});
    record(0x041B, {y(r.bottom() + 1), x(r.right() + 1), y(r.top()), x(r.left())});
    record(0x0000, {});                                       // end of file
    QByteArray meta;
    AppendLe<quint16>(meta, 1);
    AppendLe<quint16>(meta, 9);
    AppendLe<quint16>(meta, 0x300);
    AppendLe<quint32>(meta, quint32(18 + records.size()) / 2);
    AppendLe<quint16>(meta, 3);  // objects
    AppendLe<quint32>(meta, 7);
    AppendLe<quint16>(meta, 0);
    QByteArray placeable;
    AppendLe<quint32>(placeable, 0x9AC6CDD7);
    AppendLe<quint16>(placeable, 0);
    AppendLe<quint16>(placeable, x(0));  // frame: left, top, right, bottom
    AppendLe<quint16>(placeable, y(0));
    AppendLe<quint16>(placeable, x(width));
    AppendLe<quint16>(placeable, y(height));
    AppendLe<quint16>(placeable, quint16(unitsPerInch));
    AppendLe<quint32>(placeable, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2) checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    AppendLe<quint16>(placeable, checksum);
    return placeable + meta + records;
}

QByteArray WithDeclaredSize(const QByteArray& file, const char* format, int width, int height) {
    QByteArray b = file;
    const QByteArray kind(format);
    if (kind == "jpg") {  // the first start-of-frame marker holds height, then width
        for (qsizetype i = 2; i + 9 < b.size(); ++i)
            if (uchar(b[i]) == 0xFF && (uchar(b[i + 1]) == 0xC0 || uchar(b[i + 1]) == 0xC2)) {
                qToBigEndian(quint16(height), b.data() + i + 5);
                qToBigEndian(quint16(width), b.data() + i + 7);
                return b;
            }
    } else if (kind == "png") {  // IHDR, with its check value made right again
        setBigEndian32(b, 16, quint32(width));
        setBigEndian32(b, 20, quint32(height));
        // CRC-32 over chunk type and data
        quint32 crc = 0xFFFFFFFF;
        for (int i = 12; i < 29; ++i) {
            crc ^= uchar(b[i]);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        setBigEndian32(b, 29, ~crc);
        return b;
    } else if (kind == "bmp") {
        qToLittleEndian(qint32(width), b.data() + 18);
        qToLittleEndian(qint32(height), b.data() + 22);
        return b;
    } else if (kind == "gif") {  // the screen, and the first frame after palette and control block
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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
    return path;
}

}  // namespace tilora::fixtures
