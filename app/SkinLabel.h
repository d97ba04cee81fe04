#pragma once
// A label that reports clicks and the mouse entering and leaving: the text
// buttons of the settings panel.
#include <QLabel>

namespace tilora {

class SkinLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void entered();
    void left();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_leftPressed = false;
};

// Sets the colour a label writes its text in.
void SetTextColor(QLabel* label, const QColor& color);

}  // namespace tilora
