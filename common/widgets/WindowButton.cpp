// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/WindowButton.h"

namespace tilora {

// Keeps two artworks and passes one to SkinButton::SetArt as the pointer enters or leaves,
// starting with the normal one. The place given fixes the size, since auto-sizing stays off; null
// artworks draw nothing but leave the area clickable.
WindowButton::WindowButton(const SkinArt& normal, const SkinArt& lit, const QRect& place, QWidget* parent)
    : SkinButton(parent), m_normal(normal), m_lit(lit) {
    setGeometry(place);
    setCursor(Qt::PointingHandCursor);
    SetArt(m_normal);
}

WindowButton::WindowButton(const QRect& place, QWidget* parent) : WindowButton(SkinArt(), SkinArt(), place, parent) {}

void WindowButton::Unlight() { SetArt(m_normal); }

void WindowButton::enterEvent(QEnterEvent* event) {
    SkinButton::enterEvent(event);
    SetArt(m_lit);
}

void WindowButton::leaveEvent(QEvent* event) {
    SkinButton::leaveEvent(event);
    Unlight();
}

}  // namespace tilora
