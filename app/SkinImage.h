#pragma once
// A thin picture control: shows a QImage unscaled, stretched or scaled down
// to fit, optionally leaving out the colour of its bottom-left pixel, and
// reports clicks, presses and the mouse entering and leaving. The skinned
// windows are built from these.
#include <QImage>
#include <QString>
#include <QWidget>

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

    const QImage& picture() const { return m_picture; }
    // Replaces the picture; a control that sizes itself takes its size.
    void setPicture(const QImage& picture);

    void setFit(PictureFit fit);
    // When on, pixels in the colour of the picture's bottom-left pixel are not drawn.
    void setTransparent(bool transparent);
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

    // The caption of a toolbar button; never shown as a pop-up tip.
    const QString& hint() const { return m_hint; }
    void setHint(const QString& hint) { m_hint = hint; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

signals:
    void clicked();
    void entered();
    void left();
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refreshShown();

    QImage m_picture;
    QImage m_shown;  // the picture as drawn: key colour cleared, scaled to its place
    PictureFit m_fit = PictureFit::Unscaled;
    bool m_transparent = false;
    bool m_autoSize = false;
    bool m_leftPressed = false;
    QString m_hint;
    int m_tag = 0;
};

}  // namespace tilora
