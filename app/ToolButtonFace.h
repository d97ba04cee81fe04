#pragma once
// The face of a toolbar button: its blank picture with the caption painted on.
#include <QImage>
#include <QSize>
#include <QString>

namespace tilora {

// Paints caption onto face (the blank button picture): a dark shadow one
// pixel right of and below the caption, which is light, or yellow when
// hovered. Both are centred in a control of the given size by the caption's
// measured size.
void DrawToolCaption(QImage& face, const QString& caption, bool hovered, QSize control);

}  // namespace tilora
