/*
 * Turns mouse events into signals; a press through assistive technology reaches the same clicked
 * signal by way of Click.
 */
#include "common/widgets/ClickableLabel.h"

#include <QMouseEvent>

#include "common/widgets/AccessibleControl.h"

namespace tilora {

ClickableLabel::ClickableLabel(QWidget* parent) : ClickableLabel(QString(), parent) {}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The empty last member leaves the label without a tick state.
    OfferAsControl(this, {QAccessible::Button, [this] { Click(); }, {}});
}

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
    // An ignored press would go on to the parent widget.
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_click.Release(*event, rect())) emit clicked();
}

}  // namespace tilora
