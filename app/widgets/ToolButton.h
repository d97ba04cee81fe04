#pragma once
// A toolbar button: the blank button picture with its caption on it, a light
// caption normally and a yellow one while the mouse is over it.
#include <QImage>
#include <QString>

#include "app/widgets/WindowButton.h"

namespace tilora {

class ToolButton : public WindowButton {
    Q_OBJECT
public:
    // The two caption layers (see captions::DrawToolCaptionLayer) are laid
    // over the blank face once, here.
    ToolButton(const QImage& blankFace, const QImage& captionLayer, const QImage& litCaptionLayer,
               const QString& caption, const QRect& place, QWidget* parent);

    // The caption on the face; never shown as a pop-up tip.
    const QString& Caption() const { return m_caption; }

private:
    QString m_caption;
};

}  // namespace tilora
