#pragma once
#include <QMouseEvent>
#include <QRect>

namespace tilora {

// Tells a click the way a push button does: a left press over the widget and
// the left button's release still over it.
class LeftClick {
public:
    void Press(const QMouseEvent& event) {
        if (event.button() == Qt::LeftButton) m_leftPressed = true;
    }

    // True when this release completes a click on the area.
    bool Release(const QMouseEvent& event, const QRect& area) {
        if (event.button() != Qt::LeftButton) return false;
        const bool click = m_leftPressed && area.contains(event.position().toPoint());
        m_leftPressed = false;
        return click;
    }

private:
    bool m_leftPressed = false;
};

}  // namespace tilora
