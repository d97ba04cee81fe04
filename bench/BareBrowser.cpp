// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The peer of the gallery's opening benchmark: the least a Qt WebEngine
// Widgets program does to show a web page as the gallery window shows it. A
// borderless window of the gallery window's size, centred on the screen as
// the gallery window is, with a browser view at the gallery's browser place
// and size, loading the address given as the only argument.
#include <QApplication>
#include <QScreen>
#include <QUrl>
#include <QWebEngineView>

#include "gallery/GalleryWindowLayout.h"

int main(int argc, char** argv) {
    using namespace tilora::gallery::layout;
    QApplication app(argc, argv);
    if (argc != 2) return 1;
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(kWindowSize);
    QWidget panel(&window);
    panel.setGeometry(kBrowserPanelRect);
    QWebEngineView view(&panel);
    view.setGeometry(kBrowserRect);
    view.load(QUrl(QString::fromLocal8Bit(argv[1])));
    QRect frame(QPoint(), kWindowSize);
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    window.move(frame.topLeft());
    window.show();
    return app.exec();
}
