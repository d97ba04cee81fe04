/*
 * Keeps both pictures so that SetTicked can swap them at any time; the constructor itself chooses
 * neither.
 */
#include "app/widgets/TickMark.h"

namespace tilora {

TickMark::TickMark(const QImage& ticked, const QImage& unticked, QPoint pos, QWidget* parent)
    : SkinImage(parent), m_ticked(ticked), m_unticked(unticked) {
    move(pos);
    SetAutoSize(true);
    SetTransparent(true);
    setCursor(Qt::PointingHandCursor);
}

void TickMark::SetTicked(bool ticked) {
    SetPicture(ticked ? m_ticked : m_unticked);
}

}  // namespace tilora
