// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A mark of the settings panel that the child ticks: a level or whether the
// pieces start turned. It is a radio button drawn as the ticked or the
// unticked picture, their see-through colour taken out; the panel puts the
// marks of one choice into one exclusive group, so a click, Space or an arrow
// within the group ticks one and unticks the others. Assistive technology
// sees a radio button of its accessible name, checked while ticked.

#include "common/widgets/SkinButton.h"

namespace tilora {

class TickMark : public SkinButton {
    Q_OBJECT
public:
    TickMark(const SkinArt& ticked, const SkinArt& unticked, QPoint pos, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TickMark* NearestTowards(QPoint direction) const;

    SkinArt m_ticked;
    SkinArt m_unticked;
};

}  // namespace tilora
