// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/TickMark.h"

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

}  // namespace tilora
