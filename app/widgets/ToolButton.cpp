#include "app/widgets/ToolButton.h"

#include "app/BannerArt.h"

namespace tilora {
namespace {

QImage FaceWithCaption(QImage face, const QImage& captionLayer) {
    PaintLayer(face, captionLayer, QPoint(0, 0));
    return face;
}

}  // namespace

ToolButton::ToolButton(const QImage& blankFace, const QImage& captionLayer, const QImage& litCaptionLayer,
                       const QString& caption, const QRect& place, QWidget* parent)
    : WindowButton(FaceWithCaption(blankFace, captionLayer), FaceWithCaption(blankFace, litCaptionLayer), place,
                   parent),
      m_caption(caption) {}

}  // namespace tilora
