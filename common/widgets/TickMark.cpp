// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/TickMark.h"

#include <QButtonGroup>
#include <QKeyEvent>

#include <algorithm>
#include <iterator>
#include <limits>

namespace tilora {

TickMark::TickMark(const SkinArt& ticked, const SkinArt& unticked, QPoint pos, QWidget* parent)
    : SkinButton(parent), m_ticked(ticked), m_unticked(unticked) {
    move(pos);
    SetAutoSize(true);
    setCursor(Qt::PointingHandCursor);
    // Checkable and exclusive: a radio button for assistive technology.
    setCheckable(true);
    setAutoExclusive(true);
    SetArt(m_unticked);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) { SetArt(on ? m_ticked : m_unticked); });
}

namespace {

struct Arrow {
    Qt::Key key;
    QPoint direction;
};
constexpr Arrow kArrows[] = {{Qt::Key_Left, {-1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Down, {0, 1}}};

}  // namespace

// The arrows step along the mark's group to the nearest mark they point at,
// ticking it when the mark was ticked, as Qt's radio buttons do. Qt's own
// step starts only from the application's focus widget, which a control of a
// window shown through a graphics view (shrunk on a small screen) never is.
void TickMark::keyPressEvent(QKeyEvent* event) {
    const auto arrow = std::find_if(std::begin(kArrows), std::end(kArrows),
                                    [event](const Arrow& a) { return a.key == event->key(); });
    if (arrow == std::end(kArrows) || !group()) return SkinButton::keyPressEvent(event);
    TickMark* next = NearestTowards(arrow->direction);
    if (!next) return event->ignore();
    if (isChecked()) next->click();
    next->setFocus(arrow->direction.x() + arrow->direction.y() < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

TickMark* TickMark::NearestTowards(QPoint direction) const {
    TickMark* nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    for (QAbstractButton* button : group()->buttons()) {
        auto* mark = qobject_cast<TickMark*>(button);
        if (!mark || mark == this || !mark->isEnabled() || mark->isHidden()) continue;
        const QPoint apart = mark->mapTo(window(), mark->rect().center()) - mapTo(window(), rect().center());
        if (QPoint::dotProduct(apart, direction) <= 0) continue;
        const int distance = QPoint::dotProduct(apart, apart);
        if (distance < nearestDistance) {
            nearest = mark;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace tilora
