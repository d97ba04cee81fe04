// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/tests/IntakeFixtures.h"

#include <initializer_list>

#include <QtEndian>

#include "common/LittleEndian.h"

namespace tilora::testkit {
namespace {

// Writes small Windows metafiles byte by byte, in little-endian order, each holding one filled
// rectangle on a page measured in 96 dpi pixels. Emf and PlaceableWmf both build their drawing
// records first, because the headers put in front of them carry the total size. Both pack the
// colour here with red in the lowest byte, so qRgb(255, 0, 0) becomes 0x000000FF.
quint32 ColourRef(QRgb c) { return quint32(qRed(c)) | quint32(qGreen(c)) << 8 | quint32(qBlue(c)) << 16; }

}  // namespace

QByteArray Emf(int width, int height, QRect r, QRgb colour, bool tightBounds) {
    constexpr int kHundredthMmPerInch = 2540, kDpi = 96;
    QByteArray records;
    AppendLe<quint32>(records, 39);  // create solid brush 1
    AppendLe<quint32>(records, 24);
    AppendLe<quint32>(records, 1);
    AppendLe<quint32>(records, 0);
    AppendLe<quint32>(records, ColourRef(colour));
    AppendLe<quint32>(records, 0);
    AppendLe<quint32>(records, 37);  // select it
    AppendLe<quint32>(records, 12);
    AppendLe<quint32>(records, 1);
    AppendLe<quint32>(records, 43);  // rectangle
    AppendLe<quint32>(records, 24);
    AppendLe<quint32>(records, r.left());
    AppendLe<quint32>(records, r.top());
    // QRect's right and bottom are the last pixels inside, while the record wants the edges just
    // past them: QRect(20, 10, 40, 20) ends at 59 and 29 and is written as 60 and 30.
    AppendLe<quint32>(records, r.right() + 1);
    AppendLe<quint32>(records, r.bottom() + 1);
    AppendLe<quint32>(records, 14);  // end of file
    AppendLe<quint32>(records, 20);
    AppendLe<quint32>(records, 0);
    AppendLe<quint32>(records, 16);
    AppendLe<quint32>(records, 20);
    QByteArray header;
    AppendLe<quint32>(header, 1);
    AppendLe<quint32>(header, 88);
    // Tight bounds enclose the rectangle alone while the frame below still describes the whole
    // page, so a reader that took the page size from the bounds would come out too small.
    const QRect bounds = tightBounds ? r : QRect(0, 0, width, height);
    AppendLe<quint32>(header, bounds.left());  // bounds, pixels, inclusive
    AppendLe<quint32>(header, bounds.top());
    AppendLe<quint32>(header, bounds.right());
    AppendLe<quint32>(header, bounds.bottom());
    AppendLe<quint32>(header, 0);  // frame, hundredths of a millimetre
    AppendLe<quint32>(header, 0);
    // Integer division drops the fraction: 100 pixels become 2645 hundredths of a millimetre, not
    // 2645.83, so a reader has to round to get back to 100.
    AppendLe<quint32>(header, width * kHundredthMmPerInch / kDpi);
    AppendLe<quint32>(header, height * kHundredthMmPerInch / kDpi);
    AppendLe<quint32>(header, 0x464D4520);
    AppendLe<quint32>(header, 0x10000);
    AppendLe<quint32>(header, 88 + records.size());
    // Five records counting the header itself, then two handles: brush 1 and the reserved handle
    // 0.
    AppendLe<quint32>(header, 5);
    AppendLe<quint16>(header, 2);
    AppendLe<quint16>(header, 0);
    AppendLe<quint32>(header, 0);
    AppendLe<quint32>(header, 0);
    AppendLe<quint32>(header, 0);
    AppendLe<quint32>(header, 1920);  // device: pixels and millimetres of a 96 dpi screen
    AppendLe<quint32>(header, 1080);
    AppendLe<quint32>(header, 508);
    AppendLe<quint32>(header, 286);
    return header + records;
}

QByteArray PlaceableWmf(int width, int height, QRect r, QRgb colour, int unitsPerInch, QPoint origin) {
    constexpr int kScreenDpi = 96;
    // At 1440 units per inch a pixel is 15 units, so a 100 pixel page is 1500 wide. Coordinates
    // are signed 16-bit numbers in the file, which with the origin at 0 holds pages up to 2184
    // pixels at that density; a negative origin is kept as its two's complement.
    const auto units = [&](int pixels) { return quint16(pixels * unitsPerInch / kScreenDpi); };
    const auto x = [&](int pixels) { return quint16(origin.x() + units(pixels)); };
    const auto y = [&](int pixels) { return quint16(origin.y() + units(pixels)); };
    QByteArray records;
    const auto record = [&](quint16 function, std::initializer_list<quint16> parameters) {
        // A record's size counts 16-bit words: two for the size itself, one for the function and
        // one for each parameter. Parameters go in reverse order, y before x and bottom, right
        // before top, left.
        AppendLe<quint32>(records, 3 + quint32(parameters.size()));
        AppendLe<quint16>(records, function);
        for (quint16 p : parameters) AppendLe<quint16>(records, p);
    };
    const quint32 ref = ColourRef(colour);
    constexpr quint16 kNullPen = 5, kAnisotropic = 8;
    record(0x020B, {y(0), x(0)});                             // window origin
    record(0x020C, {units(height), units(width)});            // window extent
    record(0x0103, {kAnisotropic});                           // map mode, as drawing programs write
    // Objects have no number in their records: each takes the lowest free slot, so the order of
    // creation decides what the select records mean.
    record(0x02FA, {kNullPen, 0, 0, 0, 0});                   // pen 0: draws no outline
    record(0x012D, {0});
    record(0x02FC, {0, 0xFFFF, 0x00FF, 0});                   // brush 1: white
    record(0x012D, {1});
    record(0x041B, {y(height), x(width), y(0), x(0)});        // the white page over the whole frame
    record(0x02FC, {0, quint16(ref & 0xFFFF), quint16(ref >> 16), 0});  // brush 2: the colour
    record(0x012D, {2});
    record(0x041B, {y(r.bottom() + 1), x(r.right() + 1), y(r.top()), x(r.left())});
    record(0x0000, {});                                       // end of file
    QByteArray meta;
    AppendLe<quint16>(meta, 1);
    AppendLe<quint16>(meta, 9);
    AppendLe<quint16>(meta, 0x300);
    // The size is in 16-bit words and covers this 18-byte header and the records, not the
    // placeable header in front.
    AppendLe<quint32>(meta, quint32(18 + records.size()) / 2);
    AppendLe<quint16>(meta, 3);  // objects
    AppendLe<quint32>(meta, 7);
    AppendLe<quint16>(meta, 0);
    QByteArray placeable;
    AppendLe<quint32>(placeable, 0x9AC6CDD7);
    AppendLe<quint16>(placeable, 0);
    AppendLe<quint16>(placeable, x(0));  // frame: left, top, right, bottom
    AppendLe<quint16>(placeable, y(0));
    AppendLe<quint16>(placeable, x(width));
    AppendLe<quint16>(placeable, y(height));
    AppendLe<quint16>(placeable, quint16(unitsPerInch));
    AppendLe<quint32>(placeable, 0);
    quint16 checksum = 0;
    // The checksum is the XOR of the ten words written so far, so it must be computed last, over a
    // complete header.
    for (int i = 0; i < 20; i += 2) checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    AppendLe<quint16>(placeable, checksum);
    return placeable + meta + records;
}

}  // namespace tilora::testkit
