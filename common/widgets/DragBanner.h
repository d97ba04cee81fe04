// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A window's banner: its picture, and the handle that moves the window (one
// without a title bar) while any mouse button is held on it. The left button
// hands the move to the window manager or compositor where there is one; on X
// the window manager's move always waits for the left button's release, so
// any other button moves the window here and ends with that button's release.
// Wayland lets no client place its own window: there every button uses the
// compositor's move, which ends when the buttons are released.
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
    // Whether the window still follows, with these buttons held.
    bool Following(Qt::MouseButtons held);

    Qt::MouseButton m_followingButton = Qt::NoButton;  // the window follows the mouse while it is held
    QPoint m_grabOffset;                               // the mouse's place relative to the window's corner
};

}  // namespace tilora
