/*
 * Reads a piece's grid place from its hint and turns its picture into the form that is painted.
 * RefreshShown and KeyedImage share one conversion, WriteKeyedImage. The shown image is a separate
 * copy, so RefreshShown has to run after a change to m_picture.
 */
#include "board/Piece.h"

#include "board/BoardConstants.h"
#include "board/VectorClones.h"

#include <utility>

namespace tilora {
namespace {

int HintNumber(const Piece& piece, bool afterComma) {
    const QString& hint = piece.Hint();
    const qsizetype comma = hint.indexOf(u',');
    // "3,7" gives 3 before the comma and 7 after it. Without a comma, "5" is the column and the
    // row is -1, because empty text does not parse.
    const QString text = afterComma ? (comma < 0 ? QString() : hint.mid(comma + 1)) : hint.left(comma < 0 ? hint.size() : comma);
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

}  // namespace

Piece::Piece(QString hint, QImage picture, QPoint pos)
    : m_hint(std::move(hint)), m_picture(std::move(picture)), m_pos(pos) {}

void Piece::RefreshShown(QImage canvas) {
    WriteKeyedImage(m_picture, canvas);
    m_shown = std::move(canvas);
}

int PieceColumn(const Piece& piece) { return HintNumber(piece, false); }
int PieceRow(const Piece& piece) { return HintNumber(piece, true); }

QImage KeyedImage(const QImage& picture) {
    QImage shown;
    WriteKeyedImage(picture, shown);
    return shown;
}

TILORA_VECTOR_CLONES void WriteKeyedImage(const QImage& picture, QImage& shown) {
    const QImage source = picture.format() == QImage::Format_BGR888 ? picture : picture.convertToFormat(QImage::Format_BGR888);
    const int width = source.width();
    const int height = source.height();
    if (shown.size() != source.size() || shown.format() != QImage::Format_ARGB32_Premultiplied)
        shown = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    const uchar* sbits = source.constBits();
    const qsizetype sstride = source.bytesPerLine();
    // bits() copies the pixels first if another QImage shares them, so reuse saves work only for
    // an unshared canvas.
    uchar* dbits = shown.bits();
    const qsizetype dstride = shown.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const uchar* from = sbits + y * sstride;  // blue, green, red
        auto* to = reinterpret_cast<QRgb*>(dbits + y * dstride);
        // Indexed, with no call per pixel, so that the loop runs in vector registers.
        for (int x = 0; x < width; ++x) {
            const QRgb colour = qRgb(from[3 * x + 2], from[3 * x + 1], from[3 * x]);
            // qRgb sets alpha 255, where premultiplied and plain colours are equal, so the value
            // is stored as it is. Only an exact key match becomes transparent.
            to[x] = colour == board::kColourKey ? 0 : colour;
        }
    }
}

}  // namespace tilora
