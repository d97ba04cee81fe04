#pragma once
// A toolbar button: its face with a light caption, swapped for the face with a
// yellow one while the mouse is over it (see captions::DrawToolFace). The
// caption is its accessible name.
#include <QImage>
#include <QString>

#include "app/widgets/WindowButton.h"

namespace tilora {

class ToolButton : public WindowButton {
    Q_OBJECT
public:
    ToolButton(const QImage& face, const QImage& litFace, const QString& caption, const QRect& place,
               QWidget* parent);

    // The caption on the face; never shown as a pop-up tip.
    const QString& Caption() const { return m_caption; }

private:
    QString m_caption;
};

}  // namespace tilora
