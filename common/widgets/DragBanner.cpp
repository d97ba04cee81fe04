// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/DragBanner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include "common/widgets/OnScreenWindow.h"
#include "common/widgets/XWindowManagerMove.h"

namespace tilora {
namespace {

// Wayland clients cannot place their own windows.
bool CanPlaceOwnWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool HandToSystemMove(Qt::MouseButton button) {
    return button == Qt::LeftButton || !CanPlaceOwnWindows();
}

}  // namespace

DragBanner::DragBanner(const QRect& place, QWidget* parent) : SkinImage(parent) { setGeometry(place); }

void DragBanner::mousePressEvent(QMouseEvent* event) {
    // A second button during a move changes nothing.
    if (Held(event->buttons() & ~event->button())) return;
    m_pressedButton = event->button();
    m_following = false;
    m_pressPoint = event->globalPosition().toPoint();
    m_grabOffset = m_pressPoint - OnScreenWindow(this)->pos();
}

void DragBanner::mouseMoveEvent(QMouseEvent* event) {
    if (!Held(event->buttons())) return;
    const QPoint pointer = event->globalPosition().toPoint();
    if (m_following)
        OnScreenWindow(this)->move(pointer - m_grabOffset);
    else if ((pointer - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        StartMove(pointer);
}

void DragBanner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == m_pressedButton || event->buttons() == Qt::NoButton) m_pressedButton = Qt::NoButton;
}

// The window manager's or compositor's move counts from the press, so the
// window keeps its place against the pointer from there: on X the move names
// the press's place (in the server's pixels), on Wayland the compositor
// counts from the press itself.
bool DragBanner::HandOver() {
    QWindow* handle = OnScreenWindow(this)->windowHandle();
    if (!HandToSystemMove(m_pressedButton) || !handle) return false;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return StartXWindowManagerMove(*handle, (QPointF(m_pressPoint) * handle->devicePixelRatio()).toPoint());
    return handle->startSystemMove();
}

void DragBanner::StartMove(QPoint pointer) {
    if (HandOver()) {
        m_pressedButton = Qt::NoButton;  // the window manager's now, until its release
        return;
    }
    m_following = true;
    OnScreenWindow(this)->move(pointer - m_grabOffset);
}

// A release can go astray (the pointer grab lost to another window, the
// compositor's own move): a press that no longer holds its button has ended.
bool DragBanner::Held(Qt::MouseButtons held) {
    if (!(held & m_pressedButton)) m_pressedButton = Qt::NoButton;
    return m_pressedButton != Qt::NoButton;
}

}  // namespace tilora
