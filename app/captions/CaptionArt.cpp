/*
 * Draws the fixed texts with QPainter into images and gathers them under their item names.
 * DrawAllCaptions drives the rest: it draws the title layer and checks its border, then measures
 * each tool caption before drawing its plain and lit faces, and ends with the preview caption at
 * each listed scale. A text that fails a check throws, so the caller gets no partial list. Fonts
 * must be set up beforehand, since both measuring and drawing depend on them.
 */
#include "app/captions/CaptionArt.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/MainWindowArtItems.h"
#include "app/MainWindowLayout.h"
#include "app/MainWindowTexts.h"
#include "common/TiloraError.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/OutlinedTitle.h"

namespace tilora::captions {
namespace {

// Holds references, so the strings are read when the captions are drawn, not while static objects
// are still being initialised.
const struct {
    const QString& caption;
    const items::ToolFaces& faces;
} kToolCaptions[] = {
    {texts::kGalleryButton, items::kGalleryFaces},
    {texts::kOpenButton, items::kOpenFaces},
    {texts::kPrintButton, items::kPrintFaces},
    {texts::kLevelButton, items::kLevelFaces},
};

// Shared by the width check and the drawing, so what is measured is what is painted.
QFont ToolCaptionFont() { return PixelFont(kVerdana, layout::kToolCaptionFontPx, true); }

// A layer must hold all of its text: the window would show it cut off.
void ExpectInside(const QImage& layer, const QString& text) {
    // Only the border is looked at: in a 4 x 3 layer, rows 0 and 2 whole and columns 0 and 3 of
    // row 1. Text that merely touches the edge is refused too. Rows are read as QRgb, so the layer
    // must have 32-bit pixels with alpha.
    const int lastRow = layer.height() - 1, lastColumn = layer.width() - 1;
    for (int y = 0; y <= lastRow; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        const bool edgeRow = y == 0 || y == lastRow;
        for (int x = 0; x <= lastColumn; ++x)
            if ((edgeRow || x == 0 || x == lastColumn) && qAlpha(row[x]) != 0)
                throw TiloraError(QStringLiteral("The text \"%1\" does not fit its %2 x %3 picture")
                                      .arg(text)
                                      .arg(layer.width())
                                      .arg(layer.height()));
    }
}

}  // namespace

QImage DrawTitleLayer() {
    QImage layer(layout::kTitleLayerRect.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    // Lets the title be placed in window coordinates: with the layer at (10, 20), window point
    // (15, 26) lands on its pixel (5, 6).
    painter.translate(-layout::kTitleLayerRect.topLeft());
    PaintOutlinedTitle(painter, {texts::kBannerTitle, PixelFont(kVerdana, layout::kTitleFontPx, true),
                                 layout::kTitleOutlineColour, layout::kTitleOutlineOffsets, layout::kTitleColour,
                                 layout::kTitlePosition});
    return layer;
}

QImage DrawToolFace(const QImage& blankFace, const QString& caption, bool lit) {
    QImage face = blankFace.convertToFormat(QImage::Format_RGB32);
    const QFont font = ToolCaptionFont();
    const QFontMetrics metrics(font);
    // Each half is rounded down by itself: a width of 101 and a caption of 40 give 50 - 20 = 30.
    const int x = layout::kToolButtonSize.width() / 2 - metrics.horizontalAdvance(caption) / 2;
    const int y = layout::kToolButtonSize.height() / 2 - metrics.height() / 2;
    QPainter painter(&face);
    painter.setFont(font);
    painter.setPen(layout::kToolShadowColour);
    painter.drawText(x + 1, y + 1 + metrics.ascent(), caption);
    painter.setPen(lit ? layout::kToolCaptionHoverColour : layout::kToolCaptionColour);
    painter.drawText(x, y + metrics.ascent(), caption);
    return face;
}

QImage DrawThumbnailCaption(int scale) {
    const QRect place(QPoint(0, 0), layout::kThumbnailCaptionRect.size());
    QImage caption(place.size() * scale, QImage::Format_RGB32);
    // Set before painting, so the painter keeps working in window pixels: at scale 2 a 60 x 14
    // place has 120 x 28 real pixels, and the font grows with it.
    caption.setDevicePixelRatio(scale);
    caption.fill(layout::kPreviewBoxColour);
    QPainter painter(&caption);
    painter.setFont(PixelFont(kArial, layout::kThumbnailCaptionFontPx, false));
    painter.setPen(layout::kThumbnailCaptionColour);
    painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop, texts::kThumbnailCaption);
    return caption;
}

std::vector<CaptionPicture> DrawAllCaptions(const QImage& blankFace) {
    std::vector<CaptionPicture> pictures;
    pictures.push_back({items::kTitleLayer, DrawTitleLayer()});
    ExpectInside(pictures.back().picture, texts::kBannerTitle);
    for (const auto& tool : kToolCaptions) {
        // Tool faces are opaque, so the alpha check cannot serve them; the width is measured
        // instead, and a caption exactly as wide as the button is refused.
        if (QFontMetrics(ToolCaptionFont()).horizontalAdvance(tool.caption) >= layout::kToolButtonSize.width())
            throw TiloraError(QStringLiteral("The caption \"%1\" is wider than its button").arg(tool.caption));
        pictures.push_back({tool.faces.plain, DrawToolFace(blankFace, tool.caption, false)});
        pictures.push_back({tool.faces.lit, DrawToolFace(blankFace, tool.caption, true)});
    }
    for (const auto& caption : items::kThumbnailCaptions)
        pictures.push_back({caption.name, DrawThumbnailCaption(caption.scale)});
    return pictures;
}

}  // namespace tilora::captions
