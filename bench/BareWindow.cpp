// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The floor of the start-up benchmark: the least a Qt Widgets program does to
// show a window of the game's size and colour, borderless, as the game is.
#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "app/MainWindowLayout.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(tilora::layout::kWindowSize);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, tilora::layout::kWindowColour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return app.exec();
}
