#include "common/widgets/DragBanner.h"

namespace tilora {

DragBanner::DragBanner(const QRect& place, QWidget* parent) : SkinImage(parent) { setGeometry(place); }

void DragBanner::mousePressEvent(QMouseEvent* event) {
    SkinImage::mousePressEvent(event);
    m_dragMove.Press(window(), event);
}

void DragBanner::mouseMoveEvent(QMouseEvent* event) { m_dragMove.Move(window(), event); }

void DragBanner::mouseReleaseEvent(QMouseEvent* event) {
    SkinImage::mouseReleaseEvent(event);
    m_dragMove.Release(event);
}

}  // namespace tilora
