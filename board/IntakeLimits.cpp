/*
 * Checks picture sizes before pixels are allocated; a refused size and a failed allocation both
 * end in a TiloraError.
 */
#include "board/IntakeLimits.h"

#include "common/TiloraError.h"

namespace tilora {

void RefuseOversizedPicture(qint64 width, qint64 height) {
    if (width <= 0 || height <= 0)
        throw TiloraError(QStringLiteral("Obrazek jest pusty (%1 x %2 pikseli).").arg(width).arg(height));
    // The limit itself still passes: 10,000 x 10,000 is exactly 100,000,000 pixels, while 10,001 x
    // 10,000 is refused.
    if (width * height > kMaxPicturePixels)
        throw TiloraError(QStringLiteral("Obrazek jest za duży: %1 x %2 pikseli (najwyżej %3 megapikseli).")
                              .arg(width)
                              .arg(height)
                              .arg(kMaxPicturePixels / 1'000'000));
}

QImage NewPicture(qint64 width, qint64 height, QImage::Format format) {
    RefuseOversizedPicture(width, height);
    QImage picture(int(width), int(height), format);
    // QImage reports failed allocation as a null image, not an exception.
    if (picture.isNull()) throw TiloraError(QStringLiteral("Za mało pamięci na obrazek %1 x %2 pikseli.").arg(width).arg(height));
    return picture;
}

}  // namespace tilora
