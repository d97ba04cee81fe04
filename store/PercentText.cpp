/*
 * Formats a share as percentage text, treating an empty whole as 100%.
 */
#include "store/PercentText.h"

#include "common/DecimalSeparator.h"

namespace tilora::store {

QString PercentText(qint64 part, qint64 whole) {
    if (whole == 0) return QStringLiteral("100%");
    QString number = QString::number(double(part) / double(whole) * 100.0, 'f', 2);
    // QString::number writes a point in every locale, so 1 of 8 arrives as "12.50".
    number.replace(QLatin1Char('.'), DecimalSeparator());
    return number + QLatin1Char('%');
}

}  // namespace tilora::store
