#pragma once
// Driving the gallery window in tests: opening it without blocking, finding
// its parts, asking the page, clicking into it, and collecting the errors its
// handlers raise.
#include "gallery/GalleryWindow.h"
#include "gallery/tests/EventLoopWait.h"

#include "common/TiloraError.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tilora::testing {

inline constexpr int kLoadTimeoutMs = 15000;

// Opens the gallery window non-blocking (the program opens it modally).
inline GalleryWindow* OpenGallery(const GallerySite& site, GalleryWindow::MakePuzzleFromJpeg makePuzzle) {
    auto* window = new GalleryWindow(std::move(makePuzzle), nullptr, site);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
}

template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

inline QVariant Evaluate(QWidget* window, const QString& script) {
    QVariant result;
    bool done = false;
    Child<QWebEngineView>(window, "WebKolorowanki")->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return done; }, kLoadTimeoutMs));
    return result;
}

inline void WaitForGallery(QWidget* window) {
    ASSERT_TRUE(WaitUntil([&] { return Child<QWidget>(window, "PanelLaduj")->isHidden(); }, kLoadTimeoutMs));
}

// A point of the page, in the window's coordinates.
inline QPoint PagePoint(QWidget* window, const QPoint& inView) {
    return Child<QWebEngineView>(window, "WebKolorowanki")->mapTo(window, inView);
}

inline QPoint ElementCentre(QWidget* window, const QString& selector) {
    const QVariantList box = Evaluate(window, QStringLiteral("(() => { const r = document.querySelector('%1')"
                                                             ".getBoundingClientRect(); return [r.x + r.width / 2, "
                                                             "r.y + r.height / 2]; })()")
                                                  .arg(selector))
                                 .toList();
    return PagePoint(window, QPoint(box.value(0).toInt(), box.value(1).toInt()));
}

// Closes the window and waits until it has freed itself.
inline void CloseAndWait(QPointer<GalleryWindow>& window) {
    if (window) window->close();
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
}

inline void Click(QWidget* window, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window->windowHandle(), button, {}, at);
}

// Errors the window's event handlers raise reach the application's error box
// through the event loop; here they are collected instead.
class RaisedErrors : public QObject {
public:
    explicit RaisedErrors(QObject* watched) { watched->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MetaCall) return false;
        try {
            static_cast<QObject*>(watched)->event(event);
        } catch (const TiloraError& error) {
            texts << error.text();
        }
        return true;
    }
};

}  // namespace tilora::testing
