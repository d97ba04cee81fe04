#pragma once
// A picture of a window's skin that can be clicked: shows a QImage unscaled,
// stretched or scaled down to fit, optionally leaving out the colour of its
// bottom-left pixel, and reports clicks and the mouse entering and leaving.
// Both windows' skins are built from these and the controls made of them
// (WindowButton, DragBanner, TickMark).
#include <QImage>
#include <QWidget>

#include "common/widgets/LeftClick.h"

namespace tilora {

enum class PictureFit {
    Unscaled,      // drawn at its own size from the top-left corner
    Stretch,       // stretched to the control's size, proportions not kept
    Proportional,  // scaled down to fit, proportions kept, from the top-left corner
};

// Where a picture of the given size is drawn inside box under the fit.
QRect PictureRect(QSize picture, QSize box, PictureFit fit);

class SkinImage : public QWidget {
    Q_OBJECT
public:
    explicit SkinImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return m_picture; }
    // Replaces the picture; a control that sizes itself takes its size.
    void SetPicture(const QImage& picture);

    void SetFit(PictureFit fit);
    // When on, pixels in the colour of the picture's bottom-left pixel are not drawn.
    void SetTransparent(bool transparent);
    void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }

    // Does what a click does, as a press of assistive technology (see
    // common/widgets/AccessibleControl.h).
    void Click() { emit clicked(); }

signals:
    void clicked();
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RefreshShown();

    QImage m_picture;
    QImage m_shown;  // the picture as drawn: key colour cleared, scaled to its place
    PictureFit m_fit = PictureFit::Unscaled;
    bool m_transparent = false;
    bool m_autoSize = false;
    LeftClick m_click;
};

}  // namespace tilora
