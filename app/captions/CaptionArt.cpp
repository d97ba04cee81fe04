#include "app/captions/CaptionArt.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/Layout.h"
#include "app/Texts.h"
#include "app/captions/Fonts.h"
#include "common/TiloraError.h"

namespace tilora::captions {
namespace {

const QString* const kToolCaptions[] = {&texts::kGalleryButton, &texts::kOpenButton, &texts::kPrintButton,
                                        &texts::kLevelButton};

QFont ToolCaptionFont() { return PixelFont(kVerdana, layout::kToolCaptionFontPx, true); }

// A layer must hold all of its text: the window would show it cut off.
void ExpectInside(const QImage& layer, const QString& text) {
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
    const QFont font = PixelFont(kVerdana, layout::kTitleFontPx, true);
    const int ascent = QFontMetrics(font).ascent();
    QPainter painter(&layer);
    painter.translate(-layout::kTitleLayerRect.topLeft());
    painter.setFont(font);
    painter.setPen(layout::kTitleOutlineColour);
    for (const QPoint& at : layout::kTitleOutlineOffsets) painter.drawText(at.x(), at.y() + ascent, texts::kBannerTitle);
    painter.setPen(layout::kTitleColour);
    painter.drawText(layout::kTitlePosition.x(), layout::kTitlePosition.y() + ascent, texts::kBannerTitle);
    return layer;
}

QImage DrawToolFace(const QImage& blankFace, const QString& caption, bool lit) {
    QImage face = blankFace.convertToFormat(QImage::Format_RGB32);
    const QFont font = ToolCaptionFont();
    const QFontMetrics metrics(font);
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
    caption.setDevicePixelRatio(scale);
    caption.fill(layout::kPreviewBoxColour);
    QPainter painter(&caption);
    painter.setFont(PixelFont(kArial, layout::kThumbnailCaptionFontPx, false));
    painter.setPen(layout::kThumbnailCaptionColour);
    painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop, texts::kThumbnailCaption);
    return caption;
}

QString TitleItem() { return QStringLiteral("title"); }

QString ToolFaceItem(const QString& caption, bool lit) {
    return lit ? caption + QStringLiteral(" lit") : caption;
}

QString ThumbnailCaptionItem(int scale) { return QStringLiteral("preview x%1").arg(scale); }

std::vector<CaptionPicture> DrawAllCaptions(const QImage& blankFace) {
    std::vector<CaptionPicture> pictures;
    pictures.push_back({TitleItem(), DrawTitleLayer()});
    ExpectInside(pictures.back().picture, texts::kBannerTitle);
    for (const QString* caption : kToolCaptions) {
        if (QFontMetrics(ToolCaptionFont()).horizontalAdvance(*caption) >=
            layout::kToolButtonSize.width())
            throw TiloraError(QStringLiteral("The caption \"%1\" is wider than its button").arg(*caption));
        for (const bool lit : {false, true})
            pictures.push_back({ToolFaceItem(*caption, lit), DrawToolFace(blankFace, *caption, lit)});
    }
    for (const int scale : kThumbnailCaptionScales)
        pictures.push_back({ThumbnailCaptionItem(scale), DrawThumbnailCaption(scale)});
    return pictures;
}

}  // namespace tilora::captions
