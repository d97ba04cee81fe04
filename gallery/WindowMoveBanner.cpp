/*
 * Hands the banner's mouse presses, moves and releases to one drag helper, with the top-level
 * window as what moves.
 */
#include "gallery/WindowMoveBanner.h"

#include <QMouseEvent>

namespace tilora {

void WindowMoveBanner::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_dragMove.Press(window(), event);
}

void WindowMoveBanner::mouseMoveEvent(QMouseEvent* event) {
    m_dragMove.Move(window(), event);
}

void WindowMoveBanner::mouseReleaseEvent(QMouseEvent* event) {
    m_dragMove.Release(event);
}

}  // namespace tilora
