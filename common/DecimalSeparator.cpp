#include "common/DecimalSeparator.h"

#include <QLocale>

namespace tilora {
namespace {
QChar& separator() {
    static QChar value = QLocale::system().decimalPoint().isEmpty() ? QChar('.') : QLocale::system().decimalPoint().at(0);
    return value;
}
}  // namespace

QChar DecimalSeparator() { return separator(); }
void SetDecimalSeparator(QChar value) { separator() = value; }

}  // namespace tilora
