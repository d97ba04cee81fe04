// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <emf2svg.h>

#include <cstdlib>

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include "intake/IntakeLimits.h"
#include "intake/MetafileReader.h"
#include "intake/metafiles/MetafileDrawing.h"

namespace tilora {
namespace {

// Places in the fixed header record every enhanced metafile starts with.
constexpr int kFileSizeOffset = 48;
constexpr int kBoundsOffset = 8;             // drawn extent, device pixels, inclusive
constexpr int kFrameOffset = 24;             // picture frame, hundredths of a millimetre
constexpr int kDevicePixelsOffset = 72;      // the reference device: its size in pixels...
constexpr int kDeviceMillimetresOffset = 80; // ...and in millimetres
constexpr int kHundredthMillimetresPerInch = 2540;

qint32 Int32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Hundredths of a millimetre to screen pixels, rounded.
qint64 ToPixels(qint64 hundredthsOfMillimetre) {
    return (hundredthsOfMillimetre * kMetafileDotsPerInch + kHundredthMillimetresPerInch / 2) /
           kHundredthMillimetresPerInch;
}

// The picture frame in the SVG's coordinates. The converter draws only the
// drawn extent (the header's bounds) with its top left at 0,0; the frame,
// which can hold blank margins around it, is found through the reference
// device's pixels per millimetre. Without a usable device, the bounds.
QRectF FrameInSvg(const QByteArray& bytes) {
    const double boundsLeft = Int32At(bytes, kBoundsOffset), boundsTop = Int32At(bytes, kBoundsOffset + 4);
    const double pixelsX = Int32At(bytes, kDevicePixelsOffset), pixelsY = Int32At(bytes, kDevicePixelsOffset + 4);
    const double millimetresX = Int32At(bytes, kDeviceMillimetresOffset);
    const double millimetresY = Int32At(bytes, kDeviceMillimetresOffset + 4);
    if (pixelsX <= 0 || pixelsY <= 0 || millimetresX <= 0 || millimetresY <= 0) return {};
    const double scaleX = pixelsX / (millimetresX * 100), scaleY = pixelsY / (millimetresY * 100);
    const double left = Int32At(bytes, kFrameOffset) * scaleX, top = Int32At(bytes, kFrameOffset + 4) * scaleY;
    const double right = Int32At(bytes, kFrameOffset + 8) * scaleX;
    const double bottom = Int32At(bytes, kFrameOffset + 12) * scaleY;
    return QRectF(left - boundsLeft, top - boundsTop, right - left, bottom - top);
}

struct SvgText {
    char* text = nullptr;
    size_t length = 0;
    ~SvgText() { std::free(text); }
};

}  // namespace

QImage DrawEnhancedMetafile(const QByteArray& bytes) {
    // The converter trusts the header's record sizes, so a file cut short
    // never reaches it.
    if (!LooksLikeEnhancedMetafile(bytes)) RefuseInvalidMetafile();
    const qint64 declaredSize = quint32(Int32At(bytes, kFileSizeOffset));
    const qint64 headerSize = quint32(Int32At(bytes, 4));
    if (declaredSize > bytes.size() || headerSize < kEnhancedMetafileHeaderSize || headerSize > declaredSize)
        RefuseInvalidMetafile();

    const qint64 frameWidth = qint64(Int32At(bytes, kFrameOffset + 8)) - Int32At(bytes, kFrameOffset);
    const qint64 frameHeight = qint64(Int32At(bytes, kFrameOffset + 12)) - Int32At(bytes, kFrameOffset + 4);
    const qint64 width = ToPixels(frameWidth);
    const qint64 height = ToPixels(frameHeight);
    if (width <= 0 || height <= 0) RefuseInvalidMetafile();
    const QSize size = FitWithinPictureLimit(width, height);
    QImage page = NewPicture(size.width(), size.height(), QImage::Format_RGB32);

    QByteArray contents = bytes.left(declaredSize);
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    options.svgDelimiter = true;
    options.emfplus = true;
    SvgText svg;
    if (!emf2svg(contents.data(), size_t(contents.size()), &svg.text, &svg.length, &options) || !svg.text)
        RefuseInvalidMetafile();

    QSvgRenderer renderer(QByteArray(svg.text, qsizetype(svg.length)));
    if (!renderer.isValid()) RefuseInvalidMetafile();
    if (const QRectF frame = FrameInSvg(bytes); frame.isValid()) renderer.setViewBox(frame);
    page.fill(Qt::white);
    QPainter painter(&page);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return page;
}

}  // namespace tilora
