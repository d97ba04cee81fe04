// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A text of the skin that works as a button: the text buttons of the settings
// panel and the gallery's retry text. It is drawn as a label draws its text
// (in the palette's window-text colour, aligned, wrapped if asked) and
// reports the mouse entering and leaving it.
#include "common/widgets/SkinButton.h"

namespace tilora {

class ClickableLabel : public SkinButton {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    ClickableLabel(const QString& text, QWidget* parent);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);

protected:
    void PaintFace(QPainter& painter) override;

private:
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
};

}  // namespace tilora
