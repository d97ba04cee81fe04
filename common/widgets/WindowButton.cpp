// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/WindowButton.h"

namespace tilora {

WindowButton::WindowButton(const QImage& normal, const QImage& lit, const QRect& place, QWidget* parent)
    : SkinButton(parent), m_normal(normal), m_lit(lit) {
    setGeometry(place);
    setCursor(Qt::PointingHandCursor);
    SetPicture(m_normal);
}

WindowButton::WindowButton(const QRect& place, QWidget* parent) : WindowButton(QImage(), QImage(), place, parent) {}

void WindowButton::Unlight() { SetPicture(m_normal); }

void WindowButton::enterEvent(QEnterEvent* event) {
    SkinButton::enterEvent(event);
    SetPicture(m_lit);
}

void WindowButton::leaveEvent(QEvent* event) {
    SkinButton::leaveEvent(event);
    Unlight();
}

}  // namespace tilora
