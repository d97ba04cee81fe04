// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/ClickableLabel.h"

#include <QPainter>
#include <QStyle>

namespace tilora {

ClickableLabel::ClickableLabel(QWidget* parent) : ClickableLabel(QString(), parent) {}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : SkinButton(parent) {
    setText(text);
    setForegroundRole(QPalette::WindowText);
}

void ClickableLabel::setAlignment(Qt::Alignment alignment) {
    // Alignment is read only while painting, so a repaint is enough to show the change.
    m_alignment = alignment;
    update();
}

void ClickableLabel::setWordWrap(bool wrap) {
    m_wordWrap = wrap;
    update();
}

// As QLabel draws a plain text.
void ClickableLabel::PaintFace(QPainter& painter) {
    // Alignment and text flags share one int. Forcing left to right keeps the layout direction
    // fixed even for text that begins with right-to-left letters; lines wrap at the width of
    // contentsRect().
    const int flags = int(m_alignment) | Qt::TextForceLeftToRight | (m_wordWrap ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), QPalette::WindowText);
}

}  // namespace tilora
