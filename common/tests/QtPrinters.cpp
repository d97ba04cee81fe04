// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/tests/QtPrinters.h"

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QImage>
#include <QMetaEnum>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <ostream>

namespace {

// How many bytes of a byte array a failure shows.
constexpr qsizetype kShownBytes = 24;

// Writes UTF-8 with no escaping, so quotes and line breaks inside the text appear as they are.
void PrintQuoted(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

}  // namespace

// Expands to nothing unless Qt was built inside a namespace; the definitions must sit in the same
// one as the header's declarations, or linking fails.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out) {
    // A null QString compares equal to an empty one, but prints differently here: an empty one
    // comes out as "".
    if (text.isNull()) {
        *out << "null QString";
        return;
    }
    PrintQuoted(text, out);
}

// The code unit is padded to four hex digits: 'A' prints as 'A' (U+0041).
void PrintTo(QChar character, std::ostream* out) {
    *out << "'" << QString(character).toStdString() << "' (U+" << QString::number(character.unicode(), 16).toUpper().rightJustified(4, u'0').toStdString()
         << ")";
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    const QByteArray shown = bytes.left(kShownBytes);
    *out << bytes.size() << (bytes.size() == 1 ? " byte" : " bytes");
    // Without this return an empty array would count as printable, since all_of holds for an empty
    // range, and print an empty pair of quotes.
    if (bytes.isEmpty()) return;
    // Judges only the bytes shown. Bytes from 0x80 up fail whether char is signed (negative) or
    // unsigned (too large).
    const bool printable =
        std::all_of(shown.begin(), shown.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (printable)
        *out << " \"" << shown.toStdString() << '"';
    else
        *out << ": " << shown.toHex(' ').toStdString();
    if (bytes.size() > shown.size()) *out << " ...";
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "QPoint(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QPointF& point, std::ostream* out) {
    *out << "QPointF(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << "QSize(" << size.width() << " x " << size.height() << ")";
}

void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << "QSizeF(" << size.width() << " x " << size.height() << ")";
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << "QRectF(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

void PrintTo(const QUrl& url, std::ostream* out) {
    *out << "QUrl(";
    PrintQuoted(url.toString(), out);
    *out << ")";
}

void PrintTo(const QColor& colour, std::ostream* out) {
    if (!colour.isValid()) {
        *out << "invalid QColor";
        return;
    }
    *out << "QColor(" << colour.name(QColor::HexArgb).toStdString() << ")";
}

void PrintTo(const QImage& image, std::ostream* out) {
    if (image.isNull()) {
        *out << "null QImage";
        return;
    }
    // Null for a value without a key, hence the fallback below: streaming a null char pointer is
    // undefined.
    const char* format = QMetaEnum::fromType<QImage::Format>().valueToKey(image.format());
    // FNV-1a over the bytes each line uses (not the padding at its end).
    quint32 checksum = 2166136261u;
    // Bits rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes. Padding may
    // hold leftover values, which would give equal images different checksums. Widening first
    // keeps the product from overflowing int.
    const qsizetype usedBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        // The unsigned product wraps modulo 2^32, as the hash needs.
        for (qsizetype i = 0; i < usedBytes; ++i) checksum = (checksum ^ line[i]) * 16777619u;
    }
    *out << "QImage(" << image.width() << " x " << image.height() << ", " << (format ? format : "unknown format")
         << ", pixels " << QByteArray::number(checksum, 16).toStdString() << ")";
}

QT_END_NAMESPACE
