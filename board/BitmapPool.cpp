// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/BitmapPool.h"

#include <utility>

namespace tilora {

// Reuses bitmaps by exact width, height and format, the last one given being taken first.
QImage BitmapPool::Take(QSize size, QImage::Format format) {
    const auto found = m_free.find({size.width(), size.height(), int(format)});
    if (found == m_free.end() || found->second.empty()) return QImage(size, format);
    QImage image = std::move(found->second.back());
    found->second.pop_back();
    return image;
}

void BitmapPool::Give(QImage image) {
    // An image copied rather than moved in still shares its pixels with the caller, so it is not
    // kept.
    if (image.isNull() || !image.isDetached()) return;
    m_free[{image.width(), image.height(), int(image.format())}].push_back(std::move(image));
}

}  // namespace tilora
