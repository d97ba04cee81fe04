// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/PictureIntake.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/BitmapOps.h"
#include "board/PuzzleBoard.h"
#include "common/TiloraError.h"
#include "intake/IntakeLimits.h"
#include "intake/JpegDecoder.h"
#include "intake/PictureReaderChoice.h"

namespace tilora {
namespace {

// A device without a size (a pipe) is read in pieces of this many bytes.
constexpr qint64 kReadPieceBytes = 64 * 1024;

[[noreturn]] void RefuseUnreadableFile(const QString& fileName, const QFile& file) {
    throw TiloraError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
}

// Reads the whole file, never more than one byte past the largest picture
// file we take: a larger file is refused from its size before a byte of it is
// read, and one that grows while it is read (or a device without a size) as
// soon as it passes the cap.
QByteArray ReadWholeFile(const QString& fileName) {
    QFile file(fileName);
    const bool opened = file.open(QIODevice::ReadOnly);
    QByteArray bytes;
    if (opened) {
        RefuseOversizedFile(file.size());
        bytes = file.read(file.size());
        while (bytes.size() <= kMaxPictureFileBytes) {
            const QByteArray piece = file.read(kReadPieceBytes);
            if (piece.isEmpty()) break;
            bytes += piece;
        }
    }
    if (!opened || file.error() != QFileDevice::NoError) RefuseUnreadableFile(fileName, file);
    RefuseOversizedFile(bytes.size());
    return bytes;
}

// Puts the picture on a white page: opaque pixels keep their colour,
// see-through ones become white and partly transparent ones are blended
// over white by their alpha.
QImage FlattenOnWhite(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return ConvertPicture(picture, QImage::Format_BGR888);
    const QImage premultiplied = ConvertPicture(picture, QImage::Format_ARGB32_Premultiplied);
    QImage page = NewPicture(picture.width(), picture.height(), QImage::Format_BGR888);
    for (int y = 0; y < page.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        uchar* target = page.scanLine(y);
        for (int x = 0; x < page.width(); ++x, target += 3) {
            // premultiplied colour + white * (1 - alpha); never above 255
            const int see = 255 - qAlpha(source[x]);
            target[0] = uchar(qBlue(source[x]) + see);
            target[1] = uchar(qGreen(source[x]) + see);
            target[2] = uchar(qRed(source[x]) + see);
        }
    }
    return page;
}

// The picture made smaller, its proportions kept, so that no side is longer
// than maxSide (0: as it is). Qt's smooth scaling averages every pixel.
QImage WithinSide(const QImage& picture, int maxSide) {
    if (maxSide <= 0 || std::max(picture.width(), picture.height()) <= maxSide) return picture;
    const QSize size = picture.size().scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage smaller = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (smaller.isNull()) RefuseUnallocatedPicture(size.width(), size.height());
    return smaller;
}

// The picture a read gives, no side longer than maxSide (0: any), flattened
// on white, and the size of the file's own picture: only a JPEG is decoded
// smaller than its file and tells it.
template <typename Read>
QImage ReadFlattened(Read read, QSize& ownSize, int maxSide) {
    ownSize = QSize();
    QImage picture = FlattenOnWhite(WithinSide(read(&ownSize), maxSide));
    if (!ownSize.isValid()) ownSize = picture.size();
    return picture;
}

// Only as many pixels as the board picture needs in either orientation at
// the device scale, and never fewer than at the board's own: the picture is
// the best one the game holds, the one it prints.
int BoardSide(qreal scale) {
    return int(std::ceil(std::max(kBoardPictureWidth, kBoardPictureHeight) * std::max(scale, qreal(1))));
}

// The picture as LoadPictureFile gives it, no side longer than maxSide (0:
// any), and its file's own size. The reader is chosen before the file is
// opened: a name no reader takes is refused without opening it.
QImage LoadWithOwnSize(const QString& fileName, qreal scale, int maxSide, QSize& ownSize) {
    const PictureReader& reader = ReaderForFileName(fileName);
    return ReadFlattened([&](QSize* own) { return reader.read(ReadWholeFile(fileName), BoardSide(scale), own); },
                         ownSize, maxSide);
}

QImage Landscape(QImage picture, const QSize& ownSize) {
    TurnToLandscape(picture, ownSize);
    return picture;
}

}  // namespace

QImage LoadPictureFile(const QString& fileName) {
    QSize ownSize;
    return LoadWithOwnSize(fileName, 1, 0, ownSize);
}

QImage LoadPicturePreview(const QString& fileName, const QSize& size) {
    const PictureReader& reader = ReaderForFileName(fileName);
    // Both sides at least the box's shorter one: enough for any proportions.
    const QImage picture = reader.read(ReadWholeFile(fileName), std::min(size.width(), size.height()), nullptr);
    const QImage fitted = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (fitted.isNull()) RefuseUnallocatedPicture(size.width(), size.height());
    return FlattenOnWhite(fitted);
}

void TurnToLandscape(QImage& picture, const QSize& ownSize) {
    if (ownSize.width() >= ownSize.height()) return;
    const QSize size = picture.size();
    RefuseOverAllocationLimit(size.height(), size.width(), QImage::Format_BGR888);
    picture = TurnedClockwise(picture, -1);
    if (picture.isNull()) RefuseUnallocatedPicture(size.height(), size.width());
}

QImage ReadPuzzlePicture(const QString& fileName, qreal scale) {
    QSize ownSize;
    QImage picture = LoadWithOwnSize(fileName, scale, kMaxHeldPictureSide, ownSize);
    return Landscape(std::move(picture), ownSize);
}

QImage ReadPuzzlePictureBytes(const QByteArray& bytes, const QString& extension, qreal scale) {
    const PictureReader& reader = ReaderForExtension(extension);
    RefuseOversizedFile(bytes.size());
    QSize ownSize;
    QImage picture =
        ReadFlattened([&](QSize* own) { return reader.read(bytes, BoardSide(scale), own); }, ownSize, kMaxHeldPictureSide);
    return Landscape(std::move(picture), ownSize);
}

QImage ReadPuzzleJpeg(const QByteArray& bytes, qreal scale) {
    return FlattenOnWhite(WithinSide(kJpegReader.read(bytes, BoardSide(scale), nullptr), kMaxHeldPictureSide));
}

QImage OpenPictureFile(const QString& fileName) {
    QImage board = StretchedToBoard(ReadPuzzlePicture(fileName, 1), 1);
    if (board.isNull()) RefuseUnallocatedPicture(kBoardPictureWidth, kBoardPictureHeight);
    return board;
}

}  // namespace tilora
