// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery window of a running game as a user meets it on the screen: its
// page showing after "Pobierz", and a click on a picture of the demo gallery
// that makes the puzzle.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

#include "tests/e2e/Desktop.h"

namespace tilora::e2e {

// The share of an image's pixels that have a colour, from 0 to 1.
double ShareOfColour(const QImage& image, QRgb colour);
// The first pixel of a colour in reading order.
std::optional<QPoint> FirstOfColour(const QImage& image, QRgb colour);

class GalleryOnScreen {
public:
    // The game's process and its main window (an X window id).
    GalleryOnScreen(Desktop& desktop, qint64 gamePid, QString mainWindow);

    // The game's windows other than its main window.
    QStringList OtherWindows() const;

    // Waits (as long as a start may take) for the one window that a press on
    // "Pobierz" opened; its id, or an empty string.
    QString WaitForWindow(int timeoutMs);
    // Waits until the gallery page shows in the window standing at `place`.
    bool WaitForPage(const QRect& place);
    // Clicks the first picture on the page of the window at `place` and waits
    // until the gallery has closed and the board of the main window (its
    // corner at `corner`) is covered with pieces.
    bool PickFirstPicture(const QRect& place, QPoint corner);

private:
    Desktop& m_desktop;
    qint64 m_gamePid;
    QString m_mainWindow;
};

}  // namespace tilora::e2e
