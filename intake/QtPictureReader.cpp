// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/QtPictureReader.h"

#include <QBuffer>
#include <QImageReader>

#include "intake/GifFileCheck.h"
#include "intake/IntakeLimits.h"
#include "intake/PngColourKey.h"
#include "intake/PngFailureReason.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

// Decodes PNG, GIF and icon bytes through QImageReader and turns its failures into TiloraError.
// The format readers at the end of the file pass their format and failure text to ReadWithQt,
// which takes a 16-bit PNG's colour key out before decoding and applies it afterwards. Every
// decode ends in ReadDevice, which tests the size both before and after reading.
QImage ReadDevice(const QByteArray& bytes, const QByteArray& format, const QString& failureText) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Called only once a read has failed, so libpng goes over the bytes a second time for broken
    // PNG files alone.
    const auto failure = [&] {
        if (failureText.isEmpty()) return TiloraError(reader.errorString());
        const QString reason = format == "png" ? PngFailureReason(bytes) : QString();
        return TiloraError(reason.isEmpty() ? failureText : QStringLiteral("%1: %2").arg(failureText, reason));
    };
    const QSize declared = reader.size();
    // A reader that cannot tell the size in advance skips these checks; the one after decoding
    // still applies.
    if (declared.isValid()) {
        RefuseOversizedPicture(declared.width(), declared.height());
        // Qt may read into 32 bits a pixel what it announces in fewer (a palette PNG).
        const QImage::Format announced = reader.imageFormat();
        const bool wide = announced != QImage::Format_Invalid && QImage::toPixelFormat(announced).bitsPerPixel() > 32;
        RefuseOverAllocationLimit(declared.width(), declared.height(), wide ? announced : QImage::Format_ARGB32);
    }

    QImage picture;
    if (!reader.read(&picture)) throw failure();
    // An icon file holds the same picture at several sizes: take the largest.
    if (format == "ico") {
        // Picture 0 is already read, so the search starts at 1. Of 16 x 16, 48 x 48 and 32 x 32
        // the second stays (2304 pixels against 256 and 1024); on a tie the earlier one stays, and
        // one that fails to decode is passed over.
        for (int i = 1; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
            QImage candidate;
            if (reader.read(&candidate) &&
                qint64(candidate.width()) * candidate.height() > qint64(picture.width()) * picture.height())
                picture = std::move(candidate);
        }
    }
    // The declared size was that of the first picture, and an icon may have given a larger one
    // since.
    RefuseOversizedPicture(picture.width(), picture.height());
    return picture;
}

}  // namespace

QImage ReadWithQt(const QByteArray& bytes, const QByteArray& format, const QString& failureText) {
    if (format == "png") {
        QByteArray withoutKey;
        // The decode must get withoutKey, not bytes: the key is then applied to the exact 16-bit
        // values. Without such a key the file is read unchanged below.
        if (const auto key = TakeOut16BitColourKey(bytes, withoutKey))
            return ApplyColourKey(ReadDevice(withoutKey, format, failureText), *key);
    }
    return ReadDevice(bytes, format, failureText);
}

namespace {

bool LooksLikePng(const QByteArray& bytes) { return bytes.startsWith("\x89PNG\r\n\x1A\n"); }

QImage ReadPng(const QByteArray& bytes, int, QSize*) {
    return ReadWithQt(bytes, "png", QStringLiteral("PNG image is not valid"));
}

// The four bytes that GIF87a and GIF89a files share.
bool LooksLikeGif(const QByteArray& bytes) { return bytes.startsWith("GIF8"); }

QImage ReadGif(const QByteArray& bytes, int, QSize*) {
    // Runs before Qt decodes anything, on the file's bytes as they came.
    CheckGifFile(bytes);
    return ReadWithQt(bytes, "gif", kInvalidGifText);
}

QImage ReadIcon(const QByteArray& bytes, int, QSize*) {
    return ReadWithQt(bytes, "ico", QStringLiteral("Icon image is not valid"));
}

}  // namespace

const PictureReader kPngReader{LooksLikePng, ReadPng};
const PictureReader kGifReader{LooksLikeGif, ReadGif};
// With no content test, ReadByContent passes over icons.
const PictureReader kIconReader{nullptr, ReadIcon};

}  // namespace tilora
