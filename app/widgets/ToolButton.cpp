/*
 * Passes both faces and the place on to WindowButton and adds only the caption.
 */
#include "app/widgets/ToolButton.h"

namespace tilora {

ToolButton::ToolButton(const QImage& face, const QImage& litFace, const QString& caption, const QRect& place,
                       QWidget* parent)
    : WindowButton(face, litFace, place, parent), m_caption(caption) {
    setAccessibleName(caption);
}

}  // namespace tilora
