#pragma once
// A banner picture that moves its window while any mouse button is held on it.
#include <QLabel>

#include "common/widgets/WindowDragMove.h"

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
    WindowDragMove m_dragMove;
};

}  // namespace tilora
