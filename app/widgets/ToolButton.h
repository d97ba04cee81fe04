#pragma once
// A toolbar button: the blank button picture with its caption painted on, a
// light caption normally and a yellow one while the mouse is over it.
#include <QImage>
#include <QString>

#include "app/widgets/SkinImage.h"

namespace tilora {

class ToolButton : public SkinImage {
    Q_OBJECT
public:
    // Placed at `place`; takes the size of the blank face once painted.
    ToolButton(const QImage& blankFace, const QString& caption, const QRect& place, QWidget* parent);

    // The caption painted on the face; never shown as a pop-up tip.
    const QString& Caption() const { return m_caption; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Paints the caption, lit or not, on a fresh copy of the blank face, so
    // that nothing of the previous caption remains.
    void PaintFace(bool lit);

    QImage m_blankFace;
    QString m_caption;
};

// Paints caption onto face (the blank button picture): a dark shadow one
// pixel right of and below the caption, which is light, or yellow when lit.
// Both are centred in a control of the given size by the caption's measured
// size.
void DrawToolCaption(QImage& face, const QString& caption, bool lit, QSize control);

}  // namespace tilora
