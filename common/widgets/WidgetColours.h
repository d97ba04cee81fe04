#pragma once
#include <QColor>

class QLabel;
class QWidget;

namespace tilora {

// Paints the widget's background in one plain colour.
void FillBackground(QWidget* widget, const QColor& colour);

// Sets the colour a label writes its text in.
void SetTextColour(QLabel* label, const QColor& colour);

}  // namespace tilora
