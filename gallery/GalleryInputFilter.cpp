// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/GalleryInputFilter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>

namespace tilora {

namespace {

// A finger that went further than a drag starts from where it touched made no tap.
bool AnyFingerMoved(const QTouchEvent& touch) {
    const int dragDistance = QGuiApplication::styleHints()->startDragDistance();
    for (const QEventPoint& point : touch.points())
        if ((point.globalPosition() - point.globalPressPosition()).manhattanLength() > dragDistance) return true;
    return false;
}

}  // namespace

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
    // No finger move reaches the page, so nothing there scrolls or zooms, even
    // when the page is too busy to claim the fingers in time (the browser then
    // lets them scroll whatever the page asks for). A touch that moved ends
    // cancelled, so that it picks nothing; a tap is let through.
    case QEvent::TouchUpdate:
        return InsideBrowser(target);
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (!InsideBrowser(target) || !AnyFingerMoved(*touch)) return false;
        QTouchEvent cancel(QEvent::TouchCancel, touch->pointingDevice(), touch->modifiers(), touch->points());
        QCoreApplication::sendEvent(target, &cancel);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && InsideBrowser(target);
    default:
        return false;
    }
}

bool GalleryInputFilter::InsideBrowser(const QObject* target) const {
    // The walk starts at the target itself, so the view counts as inside; once the view is deleted
    // the QPointer is null and nothing matches.
    for (const QObject* o = target; o; o = o->parent())
        if (o == m_browserView) return true;
    return false;
}

}  // namespace tilora
