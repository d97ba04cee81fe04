#pragma once
// A label that works as a button of the skin: it reports clicks and the
// mouse entering and leaving it, and assistive technology sees a button of
// its accessible name (or its text) that it can press: the text buttons of
// the settings panel and the gallery's retry text.
#include <QLabel>

#include "common/widgets/LeftClick.h"

namespace tilora {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    ClickableLabel(const QString& text, QWidget* parent);

    // Does what a click does, as a press of assistive technology.
    void Click() { emit clicked(); }

signals:
    // A left press and its release, both over the label, as with a button.
    void clicked();
    void entered();
    void left();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LeftClick m_click;
};

}  // namespace tilora
