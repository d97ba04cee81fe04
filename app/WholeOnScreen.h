// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The whole game on a screen too small for it. The window's layout stays in
// logical pixels; where the usable area of its screen (the screen less its
// panels) cannot hold it, the window is shown inside a graphics view that
// scales it down evenly until it fits. The window itself, its controls, the
// board and the pieces work in it as at full size (Qt hands the view's
// input to them through its proxy and maps their places to the screen). The
// window is painted at its own size into one picture, of which the view
// shrinks what changed, smoothly, to the screen's own pixels: the board's
// pieces are shrunk together, as one picture, with no seam between them.
// Qt's own scale factor cannot do this: its painter never scales below one
// device pixel a pixel.
#include <QGraphicsView>
#include <QSize>

#include <memory>

class QGraphicsProxyWidget;

namespace tilora {

// The factor, at most 1, by which a window of this size fits into the
// available area, in whole thousandths, rounded down so the window never
// outgrows the area.
double FittingScale(QSize available, QSize window);

// The view that shows the window scaled: its size, mask, see-through
// background and name follow the window's; its window's closing and
// minimising act on the view.
class ScaledWindowHost : public QGraphicsView {
    Q_OBJECT
public:
    ScaledWindowHost(QWidget& window, double scale);
    // The window is handed back, not deleted with the view.
    ~ScaledWindowHost() override;

    // The window it shows.
    QWidget& Window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QGraphicsProxyWidget* m_proxy;
};

// Shows the window, at its own size where its screen's usable area holds it
// (no view is made then: null), and scaled in a view that fits otherwise,
// placed by StartPlace in that area.
std::unique_ptr<ScaledWindowHost> ShowWholeOnScreen(QWidget& window, int top);

}  // namespace tilora
