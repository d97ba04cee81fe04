#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// Small picture files built in memory for the intake tests, so the tests
// carry no binary fixtures and every odd corner of a format is made on purpose.
namespace tilora::fixtures {

// A picture of four coloured quarters (red, green, blue, yellow clockwise
// from the top left) - easy to follow through turning and stretching.
QImage Quarters(int width, int height, QImage::Format format = QImage::Format_RGB32);
inline const QColor kQuarterColours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

enum class JpegKind { Colour, Grey, AdobeCmyk, Progressive };
// Encodes with libjpeg at high quality.
QByteArray EncodeJpeg(const QImage& picture, JpegKind kind = JpegKind::Colour);
// The Quarters picture as a colour JPEG, encoded row by row: a size of tens
// of megapixels costs no picture held in memory.
QByteArray QuartersJpeg(int width, int height);
// Any format Qt can write ("png", "bmp", "ico").
QByteArray EncodeWithQt(const QImage& picture, const char* format);

// 8-bit RGB PNG stored with Adam7 interlacing (Qt writes none).
QByteArray InterlacedPng(const QImage& picture);

// 24-bit BMP stored top-down (negative height) or bottom-up.
QByteArray Bmp24(const QImage& picture, bool topDown);
// 8-bit run-length-encoded BMP of the picture's colours (at most 256).
QByteArray BmpRle8(const QImage& picture);

// GIF with a 256-colour global palette; each frame is the whole screen.
// transparentIndex < 0 means no see-through colour.
QByteArray Gif(const QList<QImage>& frames, int transparentIndex = -1);
// Icon file holding one PNG-coded picture per given size.
QByteArray IconWithSizes(const QList<int>& sizes);

// Metafiles of width x height pixels (at 96 dpi): white page, one filled
// rectangle in the colour given. With tightBounds the enhanced metafile's
// bounds cover only the rectangle, as drawing programs write them.
QByteArray Emf(int width, int height, QRect rectangle, QRgb colour, bool tightBounds = false);
QByteArray PlaceableWmf(int width, int height, QRect rectangle, QRgb colour);

// A copy of the bytes whose header declares a picture of width x height.
QByteArray WithDeclaredSize(const QByteArray& file, const char* format, int width, int height);

// Writes bytes to a new file in dir and returns its full name.
QString WriteFile(const QString& dir, const QString& name, const QByteArray& bytes);

}  // namespace tilora::fixtures
