#include "print/PrintFit.h"

#include "common/MulDiv.h"

#include <cstdint>

namespace tilora {
namespace {

// value * percent / 100 to the nearest integer, halves to the even neighbour.
int ScaleHalfToEven(int value, int percent) {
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
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0) return QSize(0, 0);
    const int pw = page.width();
    const int ph = page.height();

    int dw = 0;
    int dh = 0;
    if (double(w) / h > double(pw) / ph) {
        dw = pw;
        dh = MulDiv(h, pw, w);
    } else {
        dw = MulDiv(w, ph, h);
        dh = ph;
    }
    return QSize(ScaleHalfToEven(dw, percent), ScaleHalfToEven(dh, percent));
}

}  // namespace tilora
