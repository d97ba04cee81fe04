/*
 * Writes a button's caption into the caller's picture in place, so an earlier caption stays unless
 * the caller passes a blank face.
 */
#include "app/ToolButtonFace.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/Fonts.h"
#include "app/Layout.h"

namespace tilora {

void DrawToolCaption(QImage& face, const QString& caption, bool hovered, QSize control) {
    // QPainter cannot draw on a palette image, so other formats become 32-bit first.
    if (face.format() != QImage::Format_RGB32 && face.format() != QImage::Format_ARGB32_Premultiplied)
        face = face.convertToFormat(QImage::Format_RGB32);
    const QFont font = PixelFont(kVerdana, layout::ToolCaptionFontPx, true);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(caption);
    const int th = metrics.height();
    const int x = control.width() / 2 - tw / 2;
    const int y = control.height() / 2 - th / 2;

    QPainter painter(&face);
    painter.setFont(font);
    painter.setPen(layout::ToolShadowColor);
    // drawText takes the baseline, hence the added ascent; the shadow goes first so the caption
    // covers it.
    painter.drawText(x + 1, y + 1 + metrics.ascent(), caption);
    painter.setPen(hovered ? layout::ToolCaptionHoverColor : layout::ToolCaptionColor);
    painter.drawText(x, y + metrics.ascent(), caption);
}

}  // namespace tilora
