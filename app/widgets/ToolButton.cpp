#include "app/widgets/ToolButton.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/Fonts.h"
#include "app/Layout.h"

namespace tilora {

ToolButton::ToolButton(const QImage& blankFace, const QString& caption, const QRect& place, QWidget* parent)
    : SkinImage(parent), m_blankFace(blankFace), m_caption(caption) {
    setGeometry(place);
    SetAutoSize(true);
    setCursor(Qt::PointingHandCursor);
    PaintFace(false);
}

void ToolButton::enterEvent(QEnterEvent* event) {
    SkinImage::enterEvent(event);
    PaintFace(true);
}

void ToolButton::leaveEvent(QEvent* event) {
    SkinImage::leaveEvent(event);
    PaintFace(false);
}

void ToolButton::PaintFace(bool lit) {
    QImage face = m_blankFace;
    DrawToolCaption(face, m_caption, lit, size());
    SetPicture(face);
}

void DrawToolCaption(QImage& face, const QString& caption, bool lit, QSize control) {
    if (face.format() != QImage::Format_RGB32 && face.format() != QImage::Format_ARGB32_Premultiplied)
        face = face.convertToFormat(QImage::Format_RGB32);
    const QFont font = PixelFont(kVerdana, layout::kToolCaptionFontPx, true);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(caption);
    const int th = metrics.height();
    const int x = control.width() / 2 - tw / 2;
    const int y = control.height() / 2 - th / 2;

    QPainter painter(&face);
    painter.setFont(font);
    painter.setPen(layout::kToolShadowColor);
    painter.drawText(x + 1, y + 1 + metrics.ascent(), caption);
    painter.setPen(lit ? layout::kToolCaptionHoverColor : layout::kToolCaptionColor);
    painter.drawText(x, y + metrics.ascent(), caption);
}

}  // namespace tilora
