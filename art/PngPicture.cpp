// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/PngPicture.h"

#include <QSysInfo>

#include <png.h>


namespace tilora {

QImage ReadPngPicture(const QByteArray& file, QString* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto fail = [&] {
        *error = QString::fromLatin1(image.message);
        png_image_free(&image);
        return QImage();
    };
    if (!png_image_begin_read_from_memory(&image, file.constData(), size_t(file.size()))) return fail();
    // libpng reads 16-bit channels as linear light and rounds them otherwise
    // than Qt does; the artwork has 8 bits a channel.
    if (image.format & PNG_FORMAT_FLAG_LINEAR) {
        png_image_free(&image);
        *error = QStringLiteral("it has 16 bits a channel, not 8");
        return {};
    }
    // Blue, green, red, alpha in memory: QRgb's order on a little-endian machine.
    image.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (picture.isNull()) {
        png_image_free(&image);
        *error = QStringLiteral("no memory for a %1 x %2 picture").arg(image.width).arg(image.height);
        return {};
    }
    if (!png_image_finish_read(&image, nullptr, picture.bits(), png_int_32(picture.bytesPerLine()), nullptr))
        return fail();
    return picture;
}

}  // namespace tilora
