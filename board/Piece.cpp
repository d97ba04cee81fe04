#include "board/Piece.h"

#include "board/BoardConstants.h"

#include <utility>

namespace tilora {
namespace {

int HintNumber(const Piece& piece, bool afterComma) {
    const QString& hint = piece.Hint();
    const qsizetype comma = hint.indexOf(u',');
    const QString text = afterComma ? (comma < 0 ? QString() : hint.mid(comma + 1)) : hint.left(comma < 0 ? hint.size() : comma);
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

}  // namespace

Piece::Piece(QString hint, QImage picture, QPoint pos)
    : m_hint(std::move(hint)), m_picture(std::move(picture)), m_pos(pos) {}

void Piece::RefreshShown() { m_shown = KeyedImage(m_picture); }

int PieceColumn(const Piece& piece) { return HintNumber(piece, false); }
int PieceRow(const Piece& piece) { return HintNumber(piece, true); }

QImage KeyedImage(const QImage& picture) {
    const QImage source = picture.format() == QImage::Format_BGR888 ? picture : picture.convertToFormat(QImage::Format_BGR888);
    QImage shown(source.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb key = board::kColourKey;
    for (int y = 0; y < source.height(); ++y) {
        const uchar* from = source.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < source.width(); ++x, from += 3) {
            const QRgb colour = qRgb(from[2], from[1], from[0]);
            to[x] = colour == key ? 0 : colour;
        }
    }
    return shown;
}

}  // namespace tilora
