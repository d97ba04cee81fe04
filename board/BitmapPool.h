// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>
#include <QSize>

#include <map>
#include <tuple>
#include <vector>

namespace tilora {

// Keeps the bitmaps of a removed puzzle for the next one. A hard puzzle holds
// about 9 MB of piece bitmaps; handing that memory back to the system and
// taking fresh pages for every new puzzle costs more than the cutting itself.
class BitmapPool {
public:
    // A bitmap of that size and format: a kept one (pixels undefined) or a new one.
    QImage Take(QSize size, QImage::Format format);
    // Keeps the bitmap unless someone else still shares its pixels.
    void Give(QImage image);
    void Clear() { m_free.clear(); }

private:
    using Key = std::tuple<int, int, int>;  // width, height, format
    std::map<Key, std::vector<QImage>> m_free;
};

}  // namespace tilora
