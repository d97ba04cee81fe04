#pragma once
#include <QString>

namespace tilora::store {

// part / whole x 100 with two decimals, the program's decimal separator and
// "%"; "100%" when the whole is 0.
QString PercentText(qint64 part, qint64 whole);

}  // namespace tilora::store
