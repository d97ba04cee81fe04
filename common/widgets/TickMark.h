#pragma once
// A mark of the settings panel that the child ticks: a level or whether the
// pieces start turned. It shows the ticked or the unticked picture, without
// their bottom-left colour, and reports clicks; the panel decides what a
// click ticks. Assistive technology sees a radio button of its accessible
// name, checked while ticked, that it can press.
#include <QImage>

#include "common/widgets/SkinImage.h"

namespace tilora {

class TickMark : public SkinImage {
    Q_OBJECT
public:
    TickMark(const QImage& ticked, const QImage& unticked, QPoint pos, QWidget* parent);

    void SetTicked(bool ticked);

private:
    QImage m_ticked;
    QImage m_unticked;
    bool m_isTicked = false;
};

}  // namespace tilora
