#pragma once
// A mark of the settings panel that the child ticks: a level or whether the
// pieces start turned. It shows the ticked or the unticked picture, without
// their bottom-left colour, and reports clicks; the panel decides what a
// click ticks.
#include <QImage>

#include "app/widgets/SkinImage.h"

namespace tilora {

class TickMark : public SkinImage {
    Q_OBJECT
public:
    TickMark(const QImage& ticked, const QImage& unticked, QPoint pos, QWidget* parent);

    void SetTicked(bool ticked);

private:
    QImage m_ticked;
    QImage m_unticked;
};

}  // namespace tilora
