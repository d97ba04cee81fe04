#include "gallery/GalleryInputFilter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tilora {

GalleryInputFilter::GalleryInputFilter(QWidget* browserView, QWidget* keyTaker)
    : QObject(keyTaker), m_browserView(browserView), m_keyTaker(keyTaker) {}

bool GalleryInputFilter::eventFilter(QObject* target, QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!InsideBrowser(target)) return false;
        if (m_keyTaker) QCoreApplication::sendEvent(m_keyTaker, event);
        return true;
    case QEvent::ContextMenu:
        return InsideBrowser(target);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && InsideBrowser(target);
    default:
        return false;
    }
}

bool GalleryInputFilter::InsideBrowser(const QObject* target) const {
    for (const QObject* o = target; o; o = o->parent())
        if (o == m_browserView) return true;
    return false;
}

}  // namespace tilora
