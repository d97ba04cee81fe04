// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A control of a window's skin that is pressed: a Qt button drawn as a
// picture of the skin (unscaled, stretched or fitted), at the device pixel
// ratio it is shown at. Being a QAbstractButton it is pressed by a
// left click, by Space or Enter while it has the keyboard focus, and by
// assistive technology, which sees a button of its accessible name; its press
// action returns at once and the click follows from the event loop. The
// mouse never gives it the focus, so a mouse player never sees the focus
// ring; Tab does. The other buttons of the skin are built on it
// (WindowButton, TickMark, ClickableLabel).
#include <QAbstractButton>
#include <QImage>

#include "common/widgets/FocusRing.h"
#include "common/widgets/SkinPicture.h"

namespace tilora {

class SkinButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SkinButton(QWidget* parent = nullptr);

    const QImage& Picture() const { return m_picture.Picture(); }
    // Replaces the picture (one given whole, or the skin's artwork); a
    // control that sizes itself takes its logical size.
    void SetPicture(const QImage& picture);
    void SetArt(const SkinArt& art);
    void SetFit(PictureFit fit);
    void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }

    void SetFocusRing(const FocusRing& ring);
    // Whether the focus ring is drawn now: while the control has the focus,
    // in a window that is active.
    bool ShowsFocusRing() const { return m_ringShown && hasFocus(); }

    // A control that the mouse only points at (the thumbnail shows the enlarged
    // picture while pointed at): a click does nothing, the keyboard and
    // assistive technology still press it.
    void SetPressedByMouse(bool pressed) { m_pressedByMouse = pressed; }

signals:
    void entered();
    void left();

protected:
    // The control's face, beneath the focus ring: its picture.
    virtual void PaintFace(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void TakeSizeOf(const QImage& picture);

    SkinPicture m_picture;
    FocusRing m_ring;
    bool m_autoSize = false;
    bool m_ringShown = false;  // by the way the focus came; kept while it is away with the window
    bool m_pressedByMouse = true;
};

// Gives every skin button under parent the window's focus ring.
void SetFocusRings(QWidget* parent, const FocusRing& ring);

}  // namespace tilora
