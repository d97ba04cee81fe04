// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/SkinPicture.h"

#include <QPainter>

namespace tilora {
namespace {

// The picture with its key colour (that of its bottom-left pixel) see-through.
QImage WithoutKeyColour(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1) | 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] | 0xff000000u) == key) row[x] = 0;
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QRect PictureRect(QSize picture, QSize box, PictureFit fit) {
    switch (fit) {
        case PictureFit::Unscaled:
            return QRect(QPoint(0, 0), picture);
        case PictureFit::Stretch:
            return QRect(QPoint(0, 0), box);
        case PictureFit::Proportional: {
            const int w = picture.width(), h = picture.height();
            if (w <= 0 || h <= 0 || (w <= box.width() && h <= box.height())) return QRect(QPoint(0, 0), picture);
            const double aspect = double(w) / h;
            int fw = box.width(), fh = int(box.width() / aspect);
            if (fh > box.height()) {
                fh = box.height();
                fw = int(box.height() * aspect);
            }
            return QRect(0, 0, fw, fh);
        }
    }
    return {};
}

void SkinPicture::SetPicture(const QImage& picture, QSize control) {
    // The same picture again (a puzzle cut again) is drawn as it was.
    if (!m_picture.isNull() && picture.cacheKey() == m_picture.cacheKey()) return;
    m_picture = picture;
    Refresh(control);
}

void SkinPicture::SetFit(PictureFit fit, QSize control) {
    m_fit = fit;
    Refresh(control);
}

void SkinPicture::SetTransparent(bool transparent, QSize control) {
    m_transparent = transparent;
    Refresh(control);
}

void SkinPicture::Refresh(QSize control) {
    m_shown = QImage();
    if (m_picture.isNull()) return;
    const QImage source = m_transparent ? WithoutKeyColour(m_picture) : m_picture;
    // A picture with device pixels of its own (a device pixel ratio above 1)
    // is placed by its logical size and keeps as many pixels as its place
    // has device pixels, so that it is drawn sharp.
    const qreal ratio = source.devicePixelRatio();
    const QRect place = PictureRect(source.deviceIndependentSize().toSize(), control, m_fit);
    const QSize pixels = (QSizeF(place.size()) * ratio).toSize();
    m_shown = pixels == source.size() ? source
                                      : source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void SkinPicture::Paint(QPainter& painter) const {
    if (!m_shown.isNull()) painter.drawImage(0, 0, m_shown);
}

}  // namespace tilora
