/*
 * Decodes picture bytes with Qt's image readers and checks the picture's size both as declared and
 * as decoded. PNG bytes first go through TakeOut16BitColourKey; when it returns a key, the
 * rewritten bytes are decoded and the key is applied to the resulting picture. While a reader
 * runs, a message handler collects libpng's reason from the log, and a failed read throws a
 * TiloraError that joins it to the caller's text.
 */
#include "board/QtPictureReader.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdio>
#include <mutex>

#include "board/IntakeLimits.h"
#include "board/PngColourKey.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

// Qt's PNG reader hands libpng's reason for a failure only to the log.
constexpr char kLibpngErrorPrefix[] = "libpng error: ";

// While it lives, catches the reason that a reader library logs when it
// fails, so that the user's message can name it; every other message goes on
// to the handler that was there before.
class ReaderReasonCatcher {
public:
    ReaderReasonCatcher() {
        const std::lock_guard lock(s_mutex);
        s_reason.clear();
        s_previous = qInstallMessageHandler(&catchMessage);
    }
    ~ReaderReasonCatcher() { qInstallMessageHandler(s_previous); }
    ReaderReasonCatcher(const ReaderReasonCatcher&) = delete;
    ReaderReasonCatcher& operator=(const ReaderReasonCatcher&) = delete;

    QString reason() const {
        const std::lock_guard lock(s_mutex);
        return s_reason;
    }

private:
    static void catchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String(kLibpngErrorPrefix))) {
            const std::lock_guard lock(s_mutex);
            // Only the first reason is kept. The sizeof counts the closing zero, hence the - 1:
            // "libpng error: bad data" loses 14 characters and leaves "bad data".
            if (s_reason.isEmpty()) s_reason = message.mid(qsizetype(sizeof kLibpngErrorPrefix) - 1).trimmed();
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    static inline std::mutex s_mutex;
    static inline QString s_reason;
    static inline QtMessageHandler s_previous = nullptr;
};

QImage readDevice(const QByteArray& bytes, const QByteArray& format, const QString& failureText) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Must be in place before reader.size(), since reading the header can already make the library
    // log its reason.
    const ReaderReasonCatcher catcher;
    const auto failure = [&] {
        if (failureText.isEmpty()) return TiloraError(reader.errorString());
        const QString reason = catcher.reason();
        return TiloraError(reason.isEmpty() ? failureText : QStringLiteral("%1: %2").arg(failureText, reason));
    };
    // Checked before read() allocates the pixels; a reader that cannot tell its size up front is
    // caught by the check after decoding.
    const QSize declared = reader.size();
    if (declared.isValid()) {
        RefuseOversizedPicture(declared.width(), declared.height());
        if (reader.imageFormat() != QImage::Format_Invalid)
            RefuseOverAllocationLimit(declared.width(), declared.height(), reader.imageFormat());
    }

    QImage picture;
    if (!reader.read(&picture)) throw failure();
    // An icon file holds the same picture at several sizes: take the largest.
    if (format == "ico") {
        // Picture 0 is already read. With 16x16, 48x48 and 32x32 the areas 256, 2304 and 1024
        // leave the second; an entry that fails to decode is passed over, and equal areas keep the
        // earlier one.
        for (int i = 1; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
            QImage candidate;
            if (reader.read(&candidate) &&
                qint64(candidate.width()) * candidate.height() > qint64(picture.width()) * picture.height())
                picture = std::move(candidate);
        }
    }
    RefuseOversizedPicture(picture.width(), picture.height());
    return picture;
}

}  // namespace

QImage ReadWithQt(const QByteArray& bytes, const QByteArray& format, const QString& failureText) {
    if (format == "png") {
        QByteArray withoutKey;
        if (const auto key = TakeOut16BitColourKey(bytes, withoutKey))
            return ApplyColourKey(readDevice(withoutKey, format, failureText), *key);
    }
    return readDevice(bytes, format, failureText);
}

}  // namespace tilora
