/*
 * Swaps a skin button's picture as the mouse enters and leaves, once the base class has handled
 * the event.
 */
#include "common/widgets/WindowButton.h"

#include "common/widgets/AccessibleControl.h"

namespace tilora {

WindowButton::WindowButton(const QImage& normal, const QImage& lit, const QRect& place, QWidget* parent)
    : SkinImage(parent), m_normal(normal), m_lit(lit) {
    // Auto-size stays off, so the button keeps this place whatever size its pictures have.
    setGeometry(place);
    setCursor(Qt::PointingHandCursor);
    SetPicture(m_normal);
    OfferAsControl(this, {QAccessible::Button, [this] { Click(); }, {}});
}

// With two null pictures, the swap on entering and leaving shows nothing.
WindowButton::WindowButton(const QRect& place, QWidget* parent) : WindowButton(QImage(), QImage(), place, parent) {}

void WindowButton::Unlight() { SetPicture(m_normal); }

void WindowButton::enterEvent(QEnterEvent* event) {
    SkinImage::enterEvent(event);
    SetPicture(m_lit);
}

void WindowButton::leaveEvent(QEvent* event) {
    SkinImage::leaveEvent(event);
    Unlight();
}

}  // namespace tilora
