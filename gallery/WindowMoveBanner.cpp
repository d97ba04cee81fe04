#include "gallery/WindowMoveBanner.h"

#include <QMouseEvent>
#include <QWindow>

namespace tilora {

void WindowMoveBanner::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The window manager moves the window where it can; otherwise we do.
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove()) return;
    m_following = true;
    m_grabOffset = event->globalPosition().toPoint() - window()->pos();
}

void WindowMoveBanner::mouseMoveEvent(QMouseEvent* event) {
    if (m_following) window()->move(event->globalPosition().toPoint() - m_grabOffset);
}

void WindowMoveBanner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) m_following = false;
}

}  // namespace tilora
