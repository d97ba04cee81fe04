// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/IntakeLimits.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>

#include "common/TiloraError.h"

namespace tilora {
namespace {

// Holds the size and memory checks that picture reading relies on, most of which return quietly or
// throw TiloraError. NewPicture runs them in order: pixel count, then memory, then a test for a
// null image. The memory limit is QImageReader's own, shared by the whole process, so it is set
// before it is read back.
constexpr qint64 kBytesPerMegabyte = 1024 * 1024;

}  // namespace

void RefuseOversizedPicture(qint64 width, qint64 height) {
    if (width <= 0 || height <= 0)
        throw TiloraError(QStringLiteral("Obrazek jest pusty (%1 x %2 pikseli).").arg(width).arg(height));
    // Exactly 10000 x 10000 still passes. The product is 64-bit, so two sides that each fit an int
    // cannot overflow it.
    if (width * height > kMaxPicturePixels)
        throw TiloraError(QStringLiteral("Obrazek jest za duży: %1 x %2 pikseli (najwyżej %3 megapikseli).")
                              .arg(width)
                              .arg(height)
                              .arg(kMaxPicturePixels / 1'000'000));
}

QSize FitWithinPictureLimit(qint64 width, qint64 height) {
    // This call throws for such sizes, so the division below never meets a zero.
    if (width <= 0 || height <= 0) RefuseOversizedPicture(width, height);
    if (width * height <= kMaxPicturePixels) return QSize(int(width), int(height));
    // The area shrinks by the square of the scale, hence the root: 20000 x 10000 gives 0.7071 and
    // so 14142 x 7071, just under the limit.
    const double scale = std::sqrt(double(kMaxPicturePixels) / (double(width) * double(height)));
    qint64 w = std::max<qint64>(1, qint64(width * scale)), h = std::max<qint64>(1, qint64(height * scale));
    while (w * h > kMaxPicturePixels) (w > h ? w : h) -= 1;  // rounding may leave it a row or column over
    return QSize(int(w), int(h));
}

void RefuseOversizedFile(qint64 bytes) {
    if (bytes > kMaxPictureFileBytes)
        throw TiloraError(QStringLiteral("Obrazek jest za duży: plik ma %1 MB (najwyżej %2 MB).")
                              .arg(bytes / kBytesPerMegabyte)
                              .arg(kMaxPictureFileBytes / kBytesPerMegabyte));
}

void UseReaderAllocationLimit() {
    // The initialiser of a local static runs on the first call only, so later calls cannot
    // overwrite a changed limit.
    static const bool set = [] {
        QImageReader::setAllocationLimit(kReaderAllocationLimitMB);
        return true;
    }();
    Q_UNUSED(set);
}

void RefuseOverAllocationLimit(qint64 width, qint64 height, QImage::Format format) {
    UseReaderAllocationLimit();
    const qint64 limit = qint64(QImageReader::allocationLimit()) * kBytesPerMegabyte;
    // A limit of 0 means no limit to Qt. Bits are multiplied before dividing by 8, so formats
    // under one byte a pixel count correctly.
    if (limit > 0 && width * height * QImage::toPixelFormat(format).bitsPerPixel() / 8 > limit)
        RefuseUnallocatedPicture(width, height);
}

void RefuseUnallocatedPicture(qint64 width, qint64 height) {
    throw TiloraError(QStringLiteral("Za mało pamięci na obrazek %1 x %2 pikseli.").arg(width).arg(height));
}

QImage NewPicture(qint64 width, qint64 height, QImage::Format format) {
    RefuseOversizedPicture(width, height);
    RefuseOverAllocationLimit(width, height, format);
    QImage picture(int(width), int(height), format);
    // QImage reports failed allocation by being null, not by throwing.
    if (picture.isNull()) RefuseUnallocatedPicture(width, height);
    return picture;
}

QImage ConvertPicture(const QImage& picture, QImage::Format format) {
    if (picture.format() == format) return picture;  // shares the pixels: nothing to allocate
    RefuseOverAllocationLimit(picture.width(), picture.height(), format);
    QImage converted = picture.convertToFormat(format);
    if (converted.isNull()) RefuseUnallocatedPicture(picture.width(), picture.height());
    return converted;
}

}  // namespace tilora
