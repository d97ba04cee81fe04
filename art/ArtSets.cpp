// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/ArtSets.h"

#include <QtMath>

#include <algorithm>

#include "art/BuiltInStores.h"
#include "art/ItemImages.h"

namespace tilora {

int ArtScaleFor(qreal ratio) {
    for (const int scale : kArtScales)
        if (ratio <= scale) return scale;
    return kArtScales.back();
}

QImage AtRatio(const QImage& setPicture, int setScale, qreal ratio) {
    QImage picture = setPicture;
    if (ratio != setScale) {
        const QSizeF logical = QSizeF(picture.size()) / setScale;
        // A 37 x 20 picture of the 2x set at ratio 1.25 is 18.5 x 10 logical pixels, so 23.125 x
        // 12.5 becomes 24 x 13.
        const QSize device(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
        if (picture.hasAlphaChannel()) picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        picture = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage WithoutCornerKey(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // Forcing alpha to opaque here and in the loop compares colours only; matching pixels are
    // cleared wherever they lie, not just near the corner.
    const QRgb key = out.pixel(0, out.height() - 1) | 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] | 0xff000000u) == key) row[x] = 0;
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

ArtSets::ArtSets(Store& unitSet, QString storeName) : m_unitSet(unitSet), m_storeName(std::move(storeName)) {}

ArtSets::~ArtSets() = default;

Store& ArtSets::Set(int scale) {
    if (scale == 1) return m_unitSet;
    // Scale 2 lands in slot 0 and 3 in slot 1; for a scale not in the list, at() throws.
    const auto at = size_t(std::find(kArtScales.begin(), kArtScales.end(), scale) - kArtScales.begin()) - 1;
    std::unique_ptr<Store>& set = m_finerSets.at(at);
    if (!set) {
        // Filled before it is stored, so a failed load leaves the slot empty and the next call
        // tries again.
        auto loaded = std::make_unique<Store>();
        LoadEmbeddedStore(EmbeddedArtResource(ArtStoreFileName(m_storeName, scale)), *loaded);
        set = std::move(loaded);
    }
    return *set;
}

QImage ArtSets::Bitmap(const QString& name, qreal ratio) {
    const int scale = ArtScaleFor(ratio);
    return AtRatio(LoadBitmapItem(Set(scale), name), scale, ratio);
}

QImage ArtSets::KeyedBitmap(const QString& name, qreal ratio) {
    const int scale = ArtScaleFor(ratio);
    return AtRatio(WithoutCornerKey(LoadBitmapItem(Set(scale), name)), scale, ratio);
}

QImage ArtSets::Png(const QString& name, qreal ratio) {
    const int scale = ArtScaleFor(ratio);
    return AtRatio(LoadPngItem(Set(scale), name), scale, ratio);
}

}  // namespace tilora
