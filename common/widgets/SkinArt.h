// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A picture of a window's skin drawn for the device pixel ratio it is shown
// at: its maker is asked again whenever the picture is shown at another ratio
// (a window moved to a screen of another scale), so that every pixel of the
// skin stands at the screen's own resolution. Copies share what was made, so
// a button's two faces are made once for each ratio.
#include <QImage>

#include <functional>
#include <memory>

namespace tilora {

// Makes the picture for a ratio, its devicePixelRatio() set to that ratio.
// Throws TiloraError when its artwork cannot be read.
using ArtMaker = std::function<QImage(qreal ratio)>;

class SkinArt {
public:
    SkinArt() = default;
    // Made at once for `ratio`: what the maker throws reaches the caller, so a
    // window whose artwork cannot be read is not built.
    SkinArt(ArtMaker maker, qreal ratio);

    bool IsNull() const { return !m_made; }
    // The picture for `ratio`, made anew when the ratio is another than the
    // last one's. A picture that cannot be made anew keeps the last one.
    const QImage& At(qreal ratio);
    // The picture last made; a null picture for a null art.
    const QImage& Last() const;

private:
    struct Made {
        ArtMaker maker;
        QImage picture;
        qreal ratio;
    };
    std::shared_ptr<Made> m_made;
};

}  // namespace tilora
