#pragma once
// Moves a top-level window while a mouse button is held on its handle (the
// banner of a window without a title bar). The left button hands the move
// to the window manager or compositor where there is one; on X the
// window manager's move always waits for the left button's release, so any
// other button moves the window here and ends with that button's release.
// Wayland lets no client place its own window: there every button uses the
// compositor's move, which ends when the buttons are released.
#include <QPoint>
#include <Qt>

class QMouseEvent;
class QWidget;

namespace tilora {

class WindowDragMove {
public:
    void Press(QWidget* window, const QMouseEvent* event);
    void Move(QWidget* window, const QMouseEvent* event);
    void Release(const QMouseEvent* event);

private:
    // Whether the window still follows, with these buttons held.
    bool Following(Qt::MouseButtons held);

    Qt::MouseButton m_followingButton = Qt::NoButton;  // the window follows the mouse while it is held
    QPoint m_grabOffset;                               // the mouse's place relative to the window's corner
};

}  // namespace tilora
