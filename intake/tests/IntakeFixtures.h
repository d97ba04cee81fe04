// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// Small picture files built in memory for the intake tests, so the tests
// carry no binary fixtures and every odd corner of a format is made on purpose.
namespace tilora::testkit {

// A picture of four coloured quarters (red, green, blue, yellow clockwise
// from the top left) - easy to follow through turning and stretching.
QImage Quarters(int width, int height, QImage::Format format = QImage::Format_RGB32);
inline const QColor kQuarterColours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

enum class JpegKind { Colour, Grey, AdobeCmyk, Progressive };
// The quality the fixtures are encoded at: high, so colours stay near.
inline constexpr int kFixtureJpegQuality = 95;
// Encodes with libjpeg at high quality.
QByteArray EncodeJpeg(const QImage& picture, JpegKind kind = JpegKind::Colour);
// Encodes width x height pixels whose RGB rows (3 bytes a pixel) rgbRowAt
// fills one at a time, top to bottom, so a big picture is never held whole.
QByteArray EncodeJpegRows(int width, int height, const std::function<void(int y, uchar* rgbRow)>& rgbRowAt,
                          JpegKind kind = JpegKind::Colour, int quality = kFixtureJpegQuality);
// The Quarters picture as a colour JPEG, encoded row by row: a size of tens
// of megapixels costs no picture held in memory.
QByteArray QuartersJpeg(int width, int height);
// Any format Qt can write ("png", "bmp", "ico").
QByteArray EncodeWithQt(const QImage& picture, const char* format);

// 8-bit RGB PNG stored with Adam7 interlacing (Qt writes none).
QByteArray InterlacedPng(const QImage& picture);

// 24-bit BMP stored top-down (negative height) or bottom-up.
QByteArray Bmp24(const QImage& picture, bool topDown);
// A BMP with the given header fields, palette and pixel bytes; three masks
// follow a 40-byte header, four (the last one alpha) go in a version 4 header.
QByteArray BmpFile(int width, int height, int bitsPerPixel, quint32 compression, const QByteArray& palette,
                   const QByteArray& pixels, const QList<quint32>& masks = {});
// A 16 or 32-bit BMP storing each channel in the bits of its mask (red,
// green, blue and, when given, alpha).
QByteArray BmpWithMasks(const QImage& picture, int bitsPerPixel, const QList<quint32>& masks);
// The palette bytes of a BMP: blue, green, red and a zero byte per colour.
QByteArray Palette(const QList<QRgb>& colours);
// 8-bit run-length-encoded BMP of the picture's colours (at most 256).
QByteArray BmpRle8(const QImage& picture);

// 16-bit grey (from the red channel) or colour PNG whose colour key is key;
// a picture of 16-bit samples keeps them.
QByteArray Png16WithColourKey(const QImage& picture, QRgba64 key, bool grey);

// Fills and frees a few blocks of that size, so that memory handed out next
// holds a known pattern instead of zeros: pixels that a reader leaves
// unwritten then show.
void DirtyFreshMemory(qsizetype bytes);

// GIF with a 256-colour global palette; each frame is the whole screen.
// transparentIndex < 0 means no see-through colour.
QByteArray Gif(const QList<QImage>& frames, int transparentIndex = -1);
// Icon file holding one PNG-coded picture per given size.
QByteArray IconWithSizes(const QList<int>& sizes);

// Metafiles of width x height pixels (at 96 dpi): white page, one filled
// rectangle in the colour given (the Windows metafile draws its white page
// itself, over its whole frame, in the anisotropic map mode). With tightBounds the enhanced metafile's
// bounds cover only the rectangle, as drawing programs write them.
QByteArray Emf(int width, int height, QRect rectangle, QRgb colour, bool tightBounds = false);
// The placeable Windows metafile counts unitsPerInch logical units to the
// inch (96: one unit is one pixel) from the logical origin given, which is
// the top left of its window and of its frame.
QByteArray PlaceableWmf(int width, int height, QRect rectangle, QRgb colour, int unitsPerInch = 96,
                        QPoint origin = {});

// A copy of the bytes whose header declares a picture of width x height.
QByteArray WithDeclaredSize(const QByteArray& file, const char* format, int width, int height);

// Writes bytes to a new file in dir and returns its full name.
QString WriteFile(const QString& dir, const QString& name, const QByteArray& bytes);

}  // namespace tilora::testkit
