#pragma once
// A fixed text drawn in advance at more than one scale (device pixels for
// each window pixel): paints the drawing made for the density of the screen
// it is on, so the text stays sharp on dense screens too.
#include <QImage>
#include <QWidget>

#include <vector>

namespace tilora {

class CaptionImage : public QWidget {
    Q_OBJECT
public:
    // Each drawing carries its scale as its device pixel ratio and covers the
    // whole control.
    CaptionImage(std::vector<QImage> drawings, const QRect& place, QWidget* parent);

    // The drawing that a screen of the given density shows: the one of the
    // lowest scale at least as dense, else the densest.
    const QImage& DrawingFor(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QImage> m_drawings;  // by rising scale
};

}  // namespace tilora
