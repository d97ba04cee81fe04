// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/SkinPicture.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

namespace tilora {

// Prepares a picture for its control and draws it. Each setter stores its input and calls Refresh,
// which picks the source, places it with PictureRect and caches the result in m_shown. Paint draws
// that cache and refreshes it first when the painter's ratio differs from the cached one.
QRect PictureRect(QSize picture, QSize box, PictureFit fit) {
    switch (fit) {
        case PictureFit::Unscaled:
            return QRect(QPoint(0, 0), picture);
        case PictureFit::Stretch:
            return QRect(QPoint(0, 0), box);
        case PictureFit::Proportional: {
            const int w = picture.width(), h = picture.height();
            // An empty picture leaves here before the division by h; one that already fits is
            // never enlarged.
            if (w <= 0 || h <= 0 || (w <= box.width() && h <= box.height())) return QRect(QPoint(0, 0), picture);
            const double aspect = double(w) / h;
            int fw = box.width(), fh = int(box.width() / aspect);
            // The width is tried first: 400x300 in a 200x100 box gives 200x150, too high, so the
            // height becomes 100 and the width 133.
            if (fh > box.height()) {
                fh = box.height();
                fw = int(box.height() * aspect);
            }
            return QRect(0, 0, fw, fh);
        }
    }
    return {};
}

qreal PaintedRatio(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device ? device->devicePixelRatio() : 1.0;
}

void SkinPicture::SetPicture(const QImage& picture, QSize control, qreal ratio) {
    // The same picture again (a puzzle cut again) is drawn as it was.
    if (!m_picture.isNull() && picture.cacheKey() == m_picture.cacheKey()) return;
    m_picture = picture;
    // Refresh and Picture() prefer artwork, so an old one left here would hide the new picture.
    m_art = SkinArt();
    Refresh(control, ratio);
}

void SkinPicture::SetArt(const SkinArt& art, QSize control, qreal ratio) {
    // Clearing this also lets the same picture, given again after the artwork, pass SetPicture's
    // cache key test.
    m_picture = QImage();
    m_art = art;
    Refresh(control, ratio);
}

void SkinPicture::SetFit(PictureFit fit, QSize control, qreal ratio) {
    m_fit = fit;
    Refresh(control, ratio);
}

// The artwork is made for the ratio and shown as it is made; a picture given
// whole is scaled to its place unless it already has that size.
void SkinPicture::Refresh(QSize control, qreal ratio) {
    m_shown = QImage();
    // Recorded even when there is nothing to show, so Paint does not refresh again at the same
    // ratio.
    m_shownRatio = ratio;
    const QImage source = m_art.IsNull() ? m_picture : m_art.At(ratio);
    if (source.isNull()) return;
    const QSize logical = source.deviceIndependentSize().toSize();
    const QRect place = PictureRect(logical, control, m_fit);
    // Artwork that could not be remade still carries its old ratio, so under the other fits it
    // goes on to be scaled.
    if (m_fit == PictureFit::Unscaled || (place.size() == logical && source.devicePixelRatio() == ratio)) {
        m_shown = source;
        return;
    }
    // Rounded up to whole device pixels: 133 wide at ratio 1.5 is 199.5, made 200.
    const QSize device(qCeil(place.width() * ratio), qCeil(place.height() * ratio));
    m_shown = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_shown.setDevicePixelRatio(ratio);
}

void SkinPicture::Paint(QPainter& painter, QSize control) {
    const qreal ratio = PaintedRatio(painter);
    if (ratio != m_shownRatio) Refresh(control, ratio);
    if (!m_shown.isNull()) painter.drawImage(QPointF(0, 0), m_shown);
}

}  // namespace tilora
