// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A button of a window's skin (close, minimise, a toolbar button, the logo):
// its normal picture, swapped for the lit one while the mouse is over it. One
// made without pictures is a click area over a picture painted beneath it.

#include "common/widgets/SkinButton.h"

namespace tilora {

class WindowButton : public SkinButton {
    Q_OBJECT
public:
    WindowButton(const SkinArt& normal, const SkinArt& lit, const QRect& place, QWidget* parent);
    WindowButton(const QRect& place, QWidget* parent);

    // Shows the plain picture again: a window hidden with the pointer over
    // the button is not told that the pointer left it.
    void Unlight();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    SkinArt m_normal;
    SkinArt m_lit;
};

}  // namespace tilora
