// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/WholeOnScreen.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>

#include "app/DesktopCompositing.h"
#include "common/widgets/StartPlace.h"

namespace tilora {
namespace {

constexpr double kScaleSteps = 1000;  // factors in whole thousandths

}  // namespace

double FittingScale(QSize available, QSize window) {
    const double fit = std::min(double(available.width()) / window.width(), double(available.height()) / window.height());
    return fit >= 1 ? 1 : std::floor(fit * kScaleSteps) / kScaleSteps;
}

ScaledWindowHost::ScaledWindowHost(QWidget& window, double scale)
    : QGraphicsView(new QGraphicsScene), m_window(window) {
    scene()->setParent(this);
    setWindowFlags(window.windowFlags());
    setWindowTitle(window.windowTitle());
    setAccessibleName(window.accessibleName());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    if (window.testAttribute(Qt::WA_TranslucentBackground)) {
        setAttribute(Qt::WA_TranslucentBackground);
        viewport()->setAutoFillBackground(false);
    }

    m_proxy = scene()->addWidget(&window);
    m_proxy->setPos(0, 0);
    // The window is painted at its own size into one picture, which is shrunk
    // as a whole: shrunk piece by piece, the edges of joined pieces would
    // blend with the board between them and show its red as seams. Only the
    // parts the window repaints are painted into the picture again.
    m_proxy->setCacheMode(QGraphicsItem::ItemCoordinateCache);
    scene()->setSceneRect(QRectF(QPointF(0, 0), window.size()));
    setTransform(QTransform::fromScale(scale, scale));
    setFixedSize(int(std::floor(window.width() * scale)), int(std::floor(window.height() * scale)));
    if (!window.mask().isEmpty()) setMask(transform().map(window.mask()));
    window.installEventFilter(this);
    scene()->setFocusItem(m_proxy);
}

ScaledWindowHost::~ScaledWindowHost() {
    m_window.removeEventFilter(this);
    m_proxy->setWidget(nullptr);
}

bool ScaledWindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Close) {
        close();
        event->ignore();
        return true;
    }
    return QGraphicsView::eventFilter(watched, event);
}

std::unique_ptr<ScaledWindowHost> ShowWholeOnScreen(QWidget& window, int top) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = screen ? FittingScale(screen->availableGeometry().size(), window.size()) : 1;
    if (scale >= 1) {
        window.show();
        return nullptr;
    }
    auto host = std::make_unique<ScaledWindowHost>(window, scale);
    if (!OnXwayland()) host->move(StartPlace(screen->availableGeometry(), host->size(), top));
    host->show();
    return host;
}

}  // namespace tilora
