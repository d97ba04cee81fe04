#include "gallery/ClickableLabel.h"

#include <QMouseEvent>

namespace tilora {

void ClickableLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

// A click is a left release over the label, as with a button.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickableLabel::enterEvent(QEnterEvent*) { emit entered(); }

void ClickableLabel::leaveEvent(QEvent*) { emit left(); }

}  // namespace tilora
