#pragma once
// A window's banner: its picture, and the handle that moves the window while
// any mouse button is held on it (see WindowDragMove).
#include "common/widgets/SkinImage.h"
#include "common/widgets/WindowDragMove.h"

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
    WindowDragMove m_dragMove;
};

}  // namespace tilora
