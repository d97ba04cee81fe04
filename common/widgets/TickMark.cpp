/*
 * Shows one of two pictures for a state set from outside: a click only emits clicked(), and
 * SetTicked changes the state.
 */
#include "common/widgets/TickMark.h"

#include "common/widgets/AccessibleControl.h"

namespace tilora {

TickMark::TickMark(const QImage& ticked, const QImage& unticked, QPoint pos, QWidget* parent)
    : SkinImage(parent), m_ticked(ticked), m_unticked(unticked) {
    move(pos);
    SetAutoSize(true);
    SetTransparent(true);
    setCursor(Qt::PointingHandCursor);
    OfferAsControl(this, {QAccessible::RadioButton, [this] { Click(); }, [this] { return m_isTicked; }});
}

void TickMark::SetTicked(bool ticked) {
    SetPicture(ticked ? m_ticked : m_unticked);
    // The constructor sets no picture, so even a first SetTicked(false) must reach SetPicture;
    // only the report is skipped.
    if (ticked == m_isTicked) return;
    m_isTicked = ticked;
    ReportTickChanged(this);
}

}  // namespace tilora
