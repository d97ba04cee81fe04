#include "gallery/WindowMoveBanner.h"

#include <QMouseEvent>

namespace tilora {

void WindowMoveBanner::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_move.Press(window(), event);
}

void WindowMoveBanner::mouseMoveEvent(QMouseEvent* event) {
    m_move.Move(window(), event);
}

void WindowMoveBanner::mouseReleaseEvent(QMouseEvent* event) {
    m_move.Release(event);
}

}  // namespace tilora
