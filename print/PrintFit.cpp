/*
 * The fit is rounded twice: the side that follows becomes a whole number first, and the percent
 * scale then works on that rounded size.
 */
#include "print/PrintFit.h"

#include "common/MulDiv.h"

#include <cstdint>

namespace tilora {
namespace {

// value * percent / 100 to the nearest integer, halves to the even neighbour.
int ScaleHalfToEven(int value, int percent) {
    // Widened to 64 bits before multiplying, because the product of two ints can exceed an int.
    const int64_t product = int64_t(value) * percent;
    const bool negative = product < 0;
    const int64_t magnitude = negative ? -product : product;
    int64_t quotient = magnitude / 100;
    const int64_t remainder = magnitude % 100;
    if (remainder > 50 || (remainder == 50 && quotient % 2 != 0)) ++quotient;
    return int(negative ? -quotient : quotient);
}

}  // namespace

QSize FitPictureToPage(const QSize& picture, const QSize& page, int percent) {
    // Returning here also keeps a zero width or height out of the divisions below.
    if (picture.isEmpty()) return QSize(0, 0);
    QSize fitted;
    if (double(picture.width()) / picture.height() > double(page.width()) / page.height())
        fitted = QSize(page.width(), MulDiv(picture.height(), page.width(), picture.width()));
    else
        fitted = QSize(MulDiv(picture.width(), page.height(), picture.height()), page.height());
    return QSize(ScaleHalfToEven(fitted.width(), percent), ScaleHalfToEven(fitted.height(), percent));
}

}  // namespace tilora
