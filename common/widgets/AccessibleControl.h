#pragma once
// How assistive technology (a screen reader, the AT-SPI tools) sees the
// skin's controls. Qt names and presses its own buttons; the skin's are
// pictures and labels, which Qt offers as mere graphics and texts. An offered
// control is a button, a radio button or another role, named by its
// accessible name (a label's own text when it has none), and its press action
// does what a click does.
#include <QAccessible>
#include <QWidget>

#include <functional>

namespace tilora {

struct ControlOffer {
    QAccessible::Role role = QAccessible::Button;
    std::function<void()> press;    // what the press action does: what a click does
    std::function<bool()> checked;  // a mark's tick; empty for a control that is never ticked
};

// Offers the control to assistive technology, when the control is made.
void OfferAsControl(QWidget* control, ControlOffer offer);

// Tells assistive technology that an offered mark was ticked or unticked.
void ReportTickChanged(QWidget* mark);

}  // namespace tilora
