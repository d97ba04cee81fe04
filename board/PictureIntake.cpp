#include "board/PictureIntake.h"

#include <QFile>
#include <QFileInfo>

#include "board/BitmapOps.h"
#include "board/BitmapReader.h"
#include "board/GifFileCheck.h"
#include "board/IntakeLimits.h"
#include "board/JpegDecoder.h"
#include "board/MetafileReader.h"
#include "board/QtPictureReader.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

enum class Reader { Bitmap, Icon, EnhancedMetafile, WindowsMetafile, Jpeg, Png, Gif, ByContent };

struct ExtensionReader {
    const char* extension;
    Reader reader;
};

constexpr ExtensionReader kReaders[] = {
    {"bmp", Reader::Bitmap}, {"ico", Reader::Icon},  {"emf", Reader::EnhancedMetafile},
    {"wmf", Reader::WindowsMetafile}, {"jpg", Reader::Jpeg}, {"jpeg", Reader::Jpeg},
    {"png", Reader::Png},    {"gif", Reader::Gif},
};

Reader readerForName(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix();
    if (extension.isEmpty()) return Reader::ByContent;
    for (const auto& entry : kReaders)
        if (extension.compare(QLatin1String(entry.extension), Qt::CaseInsensitive) == 0) return entry.reader;
    throw TiloraError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
}

// A device without a size (a pipe) is read in pieces of this many bytes.
constexpr qint64 kReadPieceBytes = 64 * 1024;

// Reads the whole file, never more than one byte past the largest picture
// file we take: a larger file is refused from its size before a byte of it is
// read, and one that grows while it is read (or a device without a size) as
// soon as it passes the cap.
QByteArray readWholeFile(const QString& fileName) {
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
    if (!opened || file.error() != QFileDevice::NoError)
        throw TiloraError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    RefuseOversizedFile(bytes.size());
    return bytes;
}

const QString kPngFailure = QStringLiteral("PNG image is not valid");
const QString kIconFailure = QStringLiteral("Icon image is not valid");
const QString kGifFailure = QStringLiteral("GIF image is not valid");

bool startsWith(const QByteArray& bytes, const char* magic) { return bytes.startsWith(magic); }

QImage readGif(const QByteArray& bytes) {
    CheckGifFile(bytes);
    return ReadWithQt(bytes, "gif", kGifFailure);
}

// A JPEG only ever needs enough pixels for the board, in either orientation.
// ownSize, when given, receives the file's own size.
QImage decodeJpegForBoard(const QByteArray& bytes, QSize* ownSize = nullptr) {
    return DecodeJpeg(bytes, std::max(kBoardPictureWidth, kBoardPictureHeight), ownSize);
}

QImage decodeByContent(const QByteArray& bytes, QSize* ownSize) {
    if (startsWith(bytes, "\xFF\xD8\xFF")) return decodeJpegForBoard(bytes, ownSize);
    if (startsWith(bytes, "BM")) return ReadBitmapFile(bytes);
    if (startsWith(bytes, "\x89PNG\r\n\x1A\n")) return ReadWithQt(bytes, "png", kPngFailure);
    if (startsWith(bytes, "GIF8")) return readGif(bytes);
    if (LooksLikeEnhancedMetafile(bytes)) return RenderEnhancedMetafile(bytes);
    if (LooksLikeWindowsMetafile(bytes)) return RenderWindowsMetafile(bytes);
    return ReadWithQt(bytes, QByteArray());
}

// Only a JPEG is decoded smaller than its file; it alone sets ownSize.
QImage decode(Reader reader, const QByteArray& bytes, QSize* ownSize) {
    switch (reader) {
    case Reader::Bitmap: return ReadBitmapFile(bytes);
    case Reader::Icon: return ReadWithQt(bytes, "ico", kIconFailure);
    case Reader::EnhancedMetafile: return RenderEnhancedMetafile(bytes);
    case Reader::WindowsMetafile: return RenderWindowsMetafile(bytes);
    case Reader::Jpeg: return decodeJpegForBoard(bytes, ownSize);
    case Reader::Png: return ReadWithQt(bytes, "png", kPngFailure);
    case Reader::Gif: return readGif(bytes);
    case Reader::ByContent: return decodeByContent(bytes, ownSize);
    }
    Q_UNREACHABLE();
}

// Puts the picture on a white page: opaque pixels keep their colour,
// see-through ones become white and partly transparent ones are blended
// over white by their alpha.
QImage flattenOnWhite(const QImage& picture) {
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

// The picture as LoadPictureFile gives it, and the size of the file's own picture.
QImage loadPictureFile(const QString& fileName, QSize& ownSize) {
    const Reader reader = readerForName(fileName);
    ownSize = QSize();
    QImage picture = flattenOnWhite(decode(reader, readWholeFile(fileName), &ownSize));
    if (!ownSize.isValid()) ownSize = picture.size();
    return picture;
}

}  // namespace

QImage LoadPictureFile(const QString& fileName) {
    QSize ownSize;
    return loadPictureFile(fileName, ownSize);
}

void TurnToLandscape(QImage& picture, const QSize& ownSize) {
    if (ownSize.width() >= ownSize.height()) return;
    const QSize size = picture.size();
    RefuseOverAllocationLimit(size.height(), size.width(), QImage::Format_BGR888);
    RotateQuarter(-90, picture, picture);
    if (picture.isNull()) RefuseUnallocatedPicture(size.height(), size.width());
}

QImage StretchToBoard(const QImage& picture) {
    QImage board = NewPicture(kBoardPictureWidth, kBoardPictureHeight, QImage::Format_BGR888);
    ResampleBilinear(picture, board);
    if (board.isNull()) RefuseUnallocatedPicture(kBoardPictureWidth, kBoardPictureHeight);
    return board;
}

QImage OpenPictureFile(const QString& fileName) {
    QSize ownSize;
    QImage picture = loadPictureFile(fileName, ownSize);
    TurnToLandscape(picture, ownSize);
    return StretchToBoard(picture);
}

QImage MakeBoardPictureFromJpeg(const QByteArray& bytes) { return StretchToBoard(decodeJpegForBoard(bytes)); }

}  // namespace tilora
