#pragma once
// A freshly made main window for each test, with the settings at their start values.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>

#include <memory>

#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "board/BoardPanel.h"
#include "board/GameSettings.h"

namespace tilora {

inline void ResetSettings() {
    cfg::Level = 1;
    cfg::RotateOn = false;
    cfg::PendingLevel = 1;
    cfg::PendingRotate = false;
    cfg::PuzzleMade = false;
}

// The mouse entering and leaving a control, as the window system reports it.
inline void Enter(QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}
inline void Leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

inline int CountColour(const QImage& image, const QColor& colour) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) count += pixels.pixel(x, y) == colour.rgb();
    return count;
}

// A plain board picture in one colour.
inline QImage BoardPicture(const QColor& colour) {
    QImage picture(840, 620, QImage::Format_BGR888);
    picture.fill(colour);
    return picture;
}

// A small picture in one colour, as a file of the given format holds it.
inline QByteArray EncodedPicture(const QColor& colour, const char* format) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSettings();
        InstallFontSubstitutes();
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        ResetSettings();
    }

    std::unique_ptr<MainWindow> window;
};

}  // namespace tilora
