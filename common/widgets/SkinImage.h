// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A picture of a window's skin that only shows: a background, the strip, the
// enlarged preview, the banner (DragBanner). Pictures that are pressed are
// SkinButtons.
#include <QImage>
#include <QWidget>

#include "common/widgets/SkinPicture.h"

namespace tilora {

class SkinImage : public QWidget {
    Q_OBJECT
public:
    explicit SkinImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return m_picture.Picture(); }
    // A picture given whole, or the skin's artwork, drawn at each ratio it is shown at.
    void SetPicture(const QImage& picture);
    void SetArt(const SkinArt& art);
    void SetFit(PictureFit fit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SkinPicture m_picture;
};

}  // namespace tilora
