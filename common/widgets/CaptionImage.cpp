/*
 * Keeps the drawings sorted by scale and, at each paint, fits the one chosen for the current
 * screen density to the whole widget.
 */
#include "common/widgets/CaptionImage.h"

#include <QPainter>

#include <algorithm>

namespace tilora {

CaptionImage::CaptionImage(std::vector<QImage> drawings, const QRect& place, QWidget* parent)
    : QWidget(parent), m_drawings(std::move(drawings)) {
    std::sort(m_drawings.begin(), m_drawings.end(),
              [](const QImage& a, const QImage& b) { return a.devicePixelRatio() < b.devicePixelRatio(); });
    setGeometry(place);
}

const QImage& CaptionImage::DrawingFor(qreal devicePixelRatio) const {
    // With scales 1 and 2, a density of 1.5 takes 2, and a density of 3 falls back to 2. The list
    // must not be empty, as back() needs an element.
    const auto dense = std::find_if(m_drawings.begin(), m_drawings.end(),
                                    [&](const QImage& d) { return d.devicePixelRatio() >= devicePixelRatio; });
    return dense != m_drawings.end() ? *dense : m_drawings.back();
}

void CaptionImage::paintEvent(QPaintEvent*) {
    if (m_drawings.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // a screen of another density scales it
    painter.drawImage(rect(), DrawingFor(devicePixelRatioF()));
}

}  // namespace tilora
