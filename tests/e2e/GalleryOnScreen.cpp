// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/GalleryOnScreen.h"

#include <utility>

#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {
namespace {

// A gallery page shows when this share of its panel is page background.
constexpr double kPageShown = 0.2;
// A press this far inside a picture's frame hits the picture.
constexpr QPoint kInsidePicture{40, 30};
// The board counts as cut into pieces when this share of it is covered.
constexpr double kCoveredBoard = 0.3;

// `place` is the window's rectangle on the screen, so the panel is moved by its corner before the
// cut. A null screenshot gives a null page, which ShareOfColour counts as 0.
QImage PageOf(const QImage& screen, const QRect& place) {
    return screen.copy(kGalleryPagePanel.translated(place.topLeft()));
}

}  // namespace

double ShareOfColour(const QImage& image, QRgb colour) {
    qint64 matching = 0;
    // The mask drops the alpha byte, so 0xff102030 and 0x00102030 count as the same colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) matching += (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    return image.isNull() ? 0.0 : double(matching) / (double(image.width()) * image.height());
}

// Rows are scanned from the top, so the hit is the leftmost match in the topmost row that has one,
// in the image's own coordinates.
std::optional<QPoint> FirstOfColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK)) return QPoint(x, y);
    return std::nullopt;
}

GalleryOnScreen::GalleryOnScreen(Desktop& desktop, qint64 gamePid, QString mainWindow)
    : m_desktop(desktop), m_gamePid(gamePid), m_mainWindow(std::move(mainWindow)) {}

QStringList GalleryOnScreen::OtherWindows() const {
    QStringList windows = Desktop::WindowsOf(m_gamePid);
    windows.removeAll(m_mainWindow);
    return windows;
}

QString GalleryOnScreen::WaitForWindow(int timeoutMs) {
    QStringList others;
    // The condition ignores the picture and asks for the window list at each poll. `others` keeps
    // the last answer, so a timeout with no window or with two ends in an empty string.
    m_desktop.ShotWhen(
        QStringLiteral("gallery-opened"),
        [&](const QImage&) {
            others = OtherWindows();
            return others.size() == 1;
        },
        timeoutMs);
    return others.size() == 1 ? others.front() : QString();
}

bool GalleryOnScreen::WaitForPage(const QRect& place) {
    const auto shown = [&](const QImage& screen) {
        return ShareOfColour(PageOf(screen, place), kGalleryPageBackground) > kPageShown;
    };
    // ShotWhen also returns its last screenshot when time runs out, so the condition is tested
    // once more on it.
    return shown(m_desktop.ShotWhen(QStringLiteral("gallery-page"), shown));
}

bool GalleryOnScreen::PickFirstPicture(const QRect& place, QPoint corner) {
    const std::optional<QPoint> frame =
        FirstOfColour(PageOf(m_desktop.Shot(QStringLiteral("gallery-before-click")), place), kGalleryPictureFrame);
    // The frame's pixel is relative to the page panel: a hit at (12, 50) becomes (52, 80) there,
    // then the panel's and the window's corners are added.
    if (!frame || !m_desktop.Click(place.topLeft() + kGalleryPagePanel.topLeft() + *frame + kInsidePicture)) return false;
    const auto made = [&](const QImage& screen) {
        // The window list is read live, not from the screenshot, so the final call below asks for
        // it again.
        return OtherWindows().isEmpty() && ShareNotEmpty(screen.copy(QRect(corner + kBoardInWindow, kBoardSize))) > kCoveredBoard;
    };
    return made(m_desktop.ShotWhen(QStringLiteral("puzzle"), made));
}

}  // namespace tilora::e2e
