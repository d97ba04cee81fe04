/*
 * Maps a file name's suffix to a shared, constant reader through one table. FindReader does the
 * lookup; ReaderForExtension turns its null into an error and IsPictureFileName turns it into
 * false, so both accept the same names. Without a suffix the choice waits until ReadByContent has
 * the bytes.
 */
#include "intake/PictureReaderChoice.h"

#include <QFileInfo>

#include "common/TiloraError.h"
#include "intake/BitmapReader.h"
#include "intake/JpegDecoder.h"
#include "intake/MetafileReader.h"
#include "intake/QtPictureReader.h"

namespace tilora {
namespace {

// Every format, in the order in which a file without extension is matched
// against their content; an icon is known by its extension only.
const PictureReader* const kReaders[] = {
    &kJpegReader,             &kBitmapReader,          &kPngReader, &kGifReader,
    &kEnhancedMetafileReader, &kWindowsMetafileReader, &kIconReader,
};

QImage ReadByContent(const QByteArray& bytes, QSize* ownSize) {
    for (const PictureReader* reader : kReaders)
        if (reader->recognises && reader->recognises(bytes)) return reader->read(bytes, ownSize);
    // With neither format nor failure text given, a failed guess reports Qt's own message.
    return ReadWithQt(bytes, QByteArray());
}

// It has no extensions, so only FindReader's test for an empty one selects it.
const PictureReader kByContentReader{{}, nullptr, ReadByContent};

bool HasExtension(const PictureReader& reader, const QString& extension) {
    // A blank entry must not match, and the length is passed because a string_view need not end in
    // a null character.
    for (const std::string_view known : reader.extensions)
        if (!known.empty() &&
            extension.compare(QLatin1StringView(known.data(), qsizetype(known.size())), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Null for an extension no reader takes.
const PictureReader* FindReader(const QString& extension) {
    if (extension.isEmpty()) return &kByContentReader;
    for (const PictureReader* reader : kReaders)
        if (HasExtension(*reader, extension)) return reader;
    return nullptr;
}

}  // namespace

const PictureReader& ReaderForExtension(const QString& extension) {
    if (const PictureReader* reader = FindReader(extension)) return *reader;
    throw TiloraError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
}

const PictureReader& ReaderForFileName(const QString& fileName) {
    // suffix() is what follows the last dot: "scan.old.PNG" gives "PNG", "scan" gives an empty
    // text.
    return ReaderForExtension(QFileInfo(fileName).suffix());
}

bool IsPictureFileName(const QString& fileName) {
    return FindReader(QFileInfo(fileName).suffix()) != nullptr;
}

}  // namespace tilora
