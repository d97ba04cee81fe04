#include "common/widgets/ClickableLabel.h"

#include <QMouseEvent>

namespace tilora {

void ClickableLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit entered();
}

void ClickableLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit left();
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    m_click.Press(*event);
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_click.Release(*event, rect())) emit clicked();
}

}  // namespace tilora
