// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/SkinButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tilora {

SkinButton::SkinButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void SkinButton::TakeSizeOf(const QImage& picture) {
    if (m_autoSize && !picture.isNull()) resize(picture.deviceIndependentSize().toSize());
}

void SkinButton::SetPicture(const QImage& picture) {
    TakeSizeOf(picture);
    m_picture.SetPicture(picture, size(), devicePixelRatio());
    update();
}

void SkinButton::SetArt(const SkinArt& art) {
    TakeSizeOf(art.Last());
    m_picture.SetArt(art, size(), devicePixelRatio());
    update();
}

void SkinButton::SetFit(PictureFit fit) {
    m_picture.SetFit(fit, size(), devicePixelRatio());
    update();
}

void SkinButton::SetFocusRing(const FocusRing& ring) {
    m_ring = ring;
    update();
}

void SkinButton::PaintFace(QPainter& painter) { m_picture.Paint(painter, size()); }

void SkinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintFace(painter);
    if (ShowsFocusRing()) PaintFocusRing(painter, rect(), m_ring);
}

void SkinButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    if (m_picture.Fit() != PictureFit::Unscaled) {
        m_picture.Refresh(size(), devicePixelRatio());
        update();
    }
}

void SkinButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    emit entered();
}

void SkinButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    emit left();
}

namespace {

// The focus leaves and comes back with the window (a dialog opened and
// closed, another window used meanwhile).
bool GoesWithTheWindow(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

// The ring shows for the focus that the keyboard moves, and none for the
// focus taken along with a mouse press. The focus that goes and comes back
// with the window keeps the ring as it was: a keyboard player sees where the
// focus is again when a dialog closes, and the focus Qt gives a window at its
// first activation shows none.
void SkinButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    if (!GoesWithTheWindow(event->reason())) m_ringShown = event->reason() != Qt::MouseFocusReason;
    update();
}

void SkinButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    if (!GoesWithTheWindow(event->reason())) m_ringShown = false;
    update();
}

// Enter presses a push button as Space does; on a mark it is left to the
// panel the mark lies on.
void SkinButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !isCheckable() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// Every press on the control ends there, whatever its button: none reaches
// what lies beneath (the board under the settings panel turns pieces on a
// right press).
void SkinButton::mousePressEvent(QMouseEvent* event) {
    if (m_pressedByMouse) QAbstractButton::mousePressEvent(event);
    event->accept();
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (m_pressedByMouse) QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

void SetFocusRings(QWidget* parent, const FocusRing& ring) {
    for (SkinButton* button : parent->findChildren<SkinButton*>()) button->SetFocusRing(ring);
}

}  // namespace tilora
