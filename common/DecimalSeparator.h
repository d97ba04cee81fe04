#pragma once
#include <QChar>

namespace tilora {

// The decimal separator the program uses to write numbers as text. It starts
// as the user's locale separator; the main window sets it to '.' at start.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

}  // namespace tilora
