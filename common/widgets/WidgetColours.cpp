/*
 * Recolours a widget by changing one role in a copy of its palette, so its other colours stay.
 */
#include "common/widgets/WidgetColours.h"

#include <QLabel>
#include <QWidget>

namespace tilora {

void FillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour unless this is on.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace tilora
