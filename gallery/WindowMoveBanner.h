#pragma once
// A banner picture that moves its window while any mouse button is held on it.
#include <QLabel>
#include <QPoint>

namespace tilora {

class WindowMoveBanner : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_following = false;  // no window manager took the move: we follow the mouse
    QPoint m_grabOffset;       // pointer position relative to the window's corner
};

}  // namespace tilora
