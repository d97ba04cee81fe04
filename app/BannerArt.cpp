/*
 * Blends pictures into the banner and turns its key-coloured pixels into holes. The mask has to be
 * taken before ClearKeyPixels runs, since clearing overwrites the colour it looks for. Layers can
 * still be painted afterwards: MakePaintable keeps the cleared picture's format, and with it the
 * transparency.
 */
#include "app/BannerArt.h"

#include <QPainter>

namespace tilora {
namespace {

// QPainter needs a format it paints into directly.
void MakePaintable(QImage& image) {
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void PaintLayer(QImage& picture, const QImage& layer, QPoint pos) {
    MakePaintable(picture);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(pos, layer);
}

QRegion SeeThroughMask(QSize window, const QImage& banner, QPoint bannerPos, QColor key) {
    const QImage pixels = banner.convertToFormat(QImage::Format_RGB32);
    // rgb() gives alpha 255, as RGB32 pixels have, so whole 32-bit values compare.
    const QRgb keyRgb = key.rgb();
    const int width = pixels.width();  // read once: each read is a call into Qt
    QRegion holes;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width;) {
            if (row[x] != keyRgb) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] == keyRgb) ++x;
            // One rectangle for a run: with bannerPos (10, 0), key pixels 3 to 5 of row 2 add
            // QRect(13, 2, 3, 1).
            holes += QRect(bannerPos.x() + start, bannerPos.y() + y, x - start, 1);
        }
    }
    return QRegion(QRect(QPoint(0, 0), window)) - holes;
}

void ClearKeyPixels(QImage& banner, QColor key) {
    banner = banner.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only fully opaque key pixels match, as this value carries alpha 255.
    const QRgb keyRgb = key.rgb();
    const int width = banner.width();  // read once: each read is a call into Qt
    for (int y = 0; y < banner.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(banner.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (row[x] == keyRgb) row[x] = 0;
    }
}

}  // namespace tilora
