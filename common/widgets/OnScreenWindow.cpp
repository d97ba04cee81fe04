// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/OnScreenWindow.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

namespace tilora {

// Climbs from a widget to its top-level window and, if a graphics proxy embeds that, to the window
// of the scene's first view; without proxy, scene or view it stays there.
QWidget* OnScreenWindow(QWidget* widget) {
    QWidget* window = widget->window();
    const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget();
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty()) return window;
    return proxy->scene()->views().constFirst()->window();
}

}  // namespace tilora
