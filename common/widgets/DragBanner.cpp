// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/DragBanner.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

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
    if (Following(event->buttons() & ~event->button())) return;
    QWindow* handle = window()->windowHandle();
    if (HandToSystemMove(event->button()) && handle && handle->startSystemMove()) return;
    m_followingButton = event->button();
    m_grabOffset = event->globalPosition().toPoint() - window()->pos();
}

void DragBanner::mouseMoveEvent(QMouseEvent* event) {
    if (Following(event->buttons())) window()->move(event->globalPosition().toPoint() - m_grabOffset);
}

void DragBanner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == m_followingButton || event->buttons() == Qt::NoButton) m_followingButton = Qt::NoButton;
}

// A release can go astray (the pointer grab lost to another window, the
// compositor's own move): a move that no longer holds its button has ended.
bool DragBanner::Following(Qt::MouseButtons held) {
    if (!(held & m_followingButton)) m_followingButton = Qt::NoButton;
    return m_followingButton != Qt::NoButton;
}

}  // namespace tilora
