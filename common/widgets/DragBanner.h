// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A window's banner: its picture, and the handle that moves the window (one
// without a title bar) while any mouse button is held on it. The move starts
// only once the pointer has gone the desktop's drag distance with the button
// still down: a click or a tap, whose press and release may come at the same
// moment, moves nothing (a move handed to the window manager on a press whose
// release it never sees would leave the window following a pointer with no
// button held). The left button then hands the move to the window manager or
// compositor where there is one; on X the window manager's move always waits
// for the left button's release, so any other button moves the window here
// and ends with that button's release. Wayland lets no client place its own
// window: there every button uses the compositor's move, which ends when the
// buttons are released.
#include <QPoint>
#include <Qt>

#include "common/widgets/SkinImage.h"

namespace tilora {

class DragBanner : public SkinImage {
    Q_OBJECT
public:
    DragBanner(const QRect& place, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The pointer has gone the drag distance: the window manager's move, or our own.
    void StartMove(QPoint pointer);
    // Hands the move to the window manager or compositor; false when none takes it.
    bool HandOver();
    // Whether the pressed button is still held among these buttons; forgets it when not.
    bool Held(Qt::MouseButtons held);

    Qt::MouseButton m_pressedButton = Qt::NoButton;  // held since its press on the banner
    bool m_following = false;                        // the window follows the pointer here
    QPoint m_pressPoint;                             // where that press was, on the screen
    QPoint m_grabOffset;                             // the press's place relative to the window's corner
};

}  // namespace tilora
