// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QColor>

class QWidget;

namespace tilora {

// Paints the widget's background in one plain colour.
void FillBackground(QWidget* widget, const QColor& colour);

// Sets the colour a label or a text button writes its text in.
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace tilora
