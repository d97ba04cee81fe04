#include "common/widgets/SkinImage.h"

#include <QPainter>

namespace tilora {

SkinImage::SkinImage(QWidget* parent) : QWidget(parent) {}

void SkinImage::SetPicture(const QImage& picture) {
    m_picture.SetPicture(picture, size());
    update();
}

void SkinImage::SetFit(PictureFit fit) {
    m_picture.SetFit(fit, size());
    update();
}

void SkinImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_picture.Paint(painter);
}

void SkinImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_picture.Fit() != PictureFit::Unscaled) {
        m_picture.Refresh(size());
        update();
    }
}

}  // namespace tilora
