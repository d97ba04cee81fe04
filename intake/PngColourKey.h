// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QImage>

#include <optional>

namespace tilora {

// Qt's PNG reader (Qt 6.4) garbles 16-bit grey and colour pictures that
// carry a transparent colour (a tRNS chunk): what it returns depends on
// memory nobody wrote. For those files the colour key is taken out before
// Qt reads the plain 16-bit picture and is applied here, on the exact
// 16-bit values.
struct PngColourKey {
    quint16 red = 0, green = 0, blue = 0;  // grey pictures: all three the grey level
};

// When the PNG is a 16-bit grey or colour picture with a transparent colour:
// its key, and the file without the tRNS chunk in pngWithoutKey.
std::optional<PngColourKey> TakeOut16BitColourKey(const QByteArray& png, QByteArray& pngWithoutKey);

// The picture Qt read from the file without its key (Format_Grayscale16 or a
// 64-bit format) as Format_ARGB32, with the key's pixels see-through.
QImage ApplyColourKey(const QImage& picture, const PngColourKey& key);

}  // namespace tilora
