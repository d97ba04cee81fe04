// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/SkinArt.h"

#include "common/TiloraError.h"

namespace tilora {

SkinArt::SkinArt(ArtMaker maker, qreal ratio) {
    QImage picture = maker(ratio);
    m_made = std::make_shared<Made>(Made{std::move(maker), std::move(picture), ratio});
}

// Asked while a window paints: an error cannot leave the paint event, and the
// picture of the last ratio, drawn a little blurred, is better than none.
const QImage& SkinArt::At(qreal ratio) {
    if (!m_made) return Last();
    if (ratio != m_made->ratio) {
        try {
            m_made->picture = m_made->maker(ratio);
        } catch (const TiloraError&) {
        }
        m_made->ratio = ratio;
    }
    return m_made->picture;
}

const QImage& SkinArt::Last() const {
    static const QImage none;
    return m_made ? m_made->picture : none;
}

}  // namespace tilora
