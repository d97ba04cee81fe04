// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/SkinImage.h"

#include <QPainter>

namespace tilora {

// Hands picture, artwork and fit to a SkinPicture along with the widget's current size and ratio,
// then asks for a repaint. Painting draws what that object prepared, and a resize has it prepared
// again.
SkinImage::SkinImage(QWidget* parent) : QWidget(parent) {}

void SkinImage::SetPicture(const QImage& picture) {
    m_picture.SetPicture(picture, size(), devicePixelRatio());
    update();
}

void SkinImage::SetArt(const SkinArt& art) {
    m_picture.SetArt(art, size(), devicePixelRatio());
    update();
}

void SkinImage::SetFit(PictureFit fit) {
    m_picture.SetFit(fit, size(), devicePixelRatio());
    update();
}

void SkinImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_picture.Paint(painter, size());
}

void SkinImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An unscaled picture does not depend on the control's size, so it is kept.
    if (m_picture.Fit() != PictureFit::Unscaled) {
        m_picture.Refresh(size(), devicePixelRatio());
        update();
    }
}

}  // namespace tilora
