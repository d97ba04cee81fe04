// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The picture a part of a skin shows, drawn unscaled, stretched or scaled
// down to fit its control, at the device pixel ratio it is painted at. It is
// either the skin's artwork (SkinArt), made anew for each ratio, or a
// picture given whole (the board picture in the previews), which is scaled to
// its place in device pixels. Shared by the pictures that only show
// (SkinImage) and the ones that are pressed (SkinButton).
#include <QImage>
#include <QRect>
#include <QSize>

#include "common/widgets/SkinArt.h"

class QPainter;

namespace tilora {

enum class PictureFit {
    Unscaled,      // drawn at its own size from the top-left corner
    Stretch,       // stretched to the control's size, proportions not kept
    Proportional,  // scaled down to fit, proportions kept, from the top-left corner
};

// Where a picture of the given logical size is drawn inside box under the fit.
QRect PictureRect(QSize picture, QSize box, PictureFit fit);

// The device pixel ratio a painter paints at: that of the device its engine
// paints on (the window's backing store, or the picture a widget is rendered
// into), which may differ from the widget's own.
qreal PaintedRatio(QPainter& painter);

class SkinPicture {
public:
    // The picture given, or the artwork as last made.
    const QImage& Picture() const { return m_art.IsNull() ? m_picture : m_art.Last(); }
    PictureFit Fit() const { return m_fit; }

    // Each setter makes the picture as drawn anew for a control of the given
    // size at the given device pixel ratio.
    void SetPicture(const QImage& picture, QSize control, qreal ratio);
    void SetArt(const SkinArt& art, QSize control, qreal ratio);
    void SetFit(PictureFit fit, QSize control, qreal ratio);
    void Refresh(QSize control, qreal ratio);

    // Draws it at the painter's ratio, made anew first if that ratio changed.
    void Paint(QPainter& painter, QSize control);

private:
    QImage m_picture;
    SkinArt m_art;
    QImage m_shown;  // the picture as drawn: scaled to its place in device pixels
    qreal m_shownRatio = 0;
    PictureFit m_fit = PictureFit::Unscaled;
};

}  // namespace tilora
