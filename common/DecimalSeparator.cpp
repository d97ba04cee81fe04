/*
 * Holds one separator for the whole program, which getter and setter reach through the same
 * reference.
 */
#include "common/DecimalSeparator.h"

#include <QLocale>

namespace tilora {
namespace {
QChar& Separator() {
    // Read on first use; an empty locale separator gives '.', a longer one its first character.
    static QChar value = QLocale::system().decimalPoint().isEmpty() ? QChar('.') : QLocale::system().decimalPoint().at(0);
    return value;
}
}  // namespace

QChar DecimalSeparator() { return Separator(); }
void SetDecimalSeparator(QChar value) { Separator() = value; }

}  // namespace tilora
