// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The picture a part of a skin shows: a QImage drawn unscaled, stretched or
// scaled down to fit its control, optionally leaving out the colour of its
// bottom-left pixel. Shared by the pictures that only show (SkinImage) and
// the ones that are pressed (SkinButton).
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace tilora {

enum class PictureFit {
    Unscaled,      // drawn at its own size from the top-left corner
    Stretch,       // stretched to the control's size, proportions not kept
    Proportional,  // scaled down to fit, proportions kept, from the top-left corner
};

// Where a picture of the given size is drawn inside box under the fit.
QRect PictureRect(QSize picture, QSize box, PictureFit fit);

class SkinPicture {
public:
    const QImage& Picture() const { return m_picture; }
    PictureFit Fit() const { return m_fit; }

    // Each setter makes the picture as drawn anew for a control of the given size.
    void SetPicture(const QImage& picture, QSize control);
    void SetFit(PictureFit fit, QSize control);
    void SetTransparent(bool transparent, QSize control);
    void Refresh(QSize control);

    void Paint(QPainter& painter) const;

private:
    QImage m_picture;
    QImage m_shown;  // the picture as drawn: key colour cleared, scaled to its place
    PictureFit m_fit = PictureFit::Unscaled;
    bool m_transparent = false;
};

}  // namespace tilora
