// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/PngFailureReason.h"

#include <png.h>

#include <vector>

#include "intake/IntakeLimits.h"

namespace tilora {

QString PngFailureReason(const QByteArray& png) {
    // The simplified interface keeps libpng's error handling to itself and
    // leaves the reason in message. One byte a pixel is enough to find it.
    if (png.isEmpty()) return {};  // libpng would only say that its argument is invalid
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.constData(), size_t(png.size())))
        return QString::fromUtf8(image.message);
    if (qint64(image.width) * image.height > kMaxPicturePixels) {  // never taken this far; no memory for it
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_GRAY;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    const bool whole = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    const QString reason = whole ? QString() : QString::fromUtf8(image.message);
    png_image_free(&image);
    return reason;
}

}  // namespace tilora
