// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Driving the gallery window in tests: opening it without blocking, finding
// its parts, asking the page, clicking into it, and noting the message boxes
// that show meanwhile.
#include "gallery/GalleryWindow.h"
#include "gallery/tests/EventLoopWait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>
#include <QWidget>

namespace tilora::testkit {

inline constexpr int kLoadTimeoutMs = 15000;
inline constexpr int kQuietMs = 1000;  // how long nothing must happen to count as "did nothing"
inline const QString kNoJpegText = QStringLiteral("To nie jest obrazek JPEG.");

// A make-puzzle callback in the program's place: it notes every picture it
// is handed in `made`, takes JPEG bytes and refuses anything else, noting in
// `refusals` the text the program's error box would show.
inline MakePuzzleFromJpeg JpegOnlyMaker(QList<QByteArray>& made, QStringList& refusals) {
    return [&made, &refusals](const QByteArray& picture, const QString&) {
        made.append(picture);
        if (picture.startsWith("\xFF\xD8")) return true;
        refusals << kNoJpegText;
        return false;
    };
}

// Opens the gallery window non-blocking (the program opens it modally).
inline GalleryWindow* OpenGallery(const GallerySite& site, MakePuzzleFromJpeg makePuzzle) {
    auto* window = new GalleryWindow(std::move(makePuzzle), nullptr, site);
    window->setAttribute(Qt::WA_DeleteOnClose);  // a test's window is gone once it has closed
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
    Child<QWebEngineView>(window, "browserView")->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return done; }, kLoadTimeoutMs));
    return result;
}

// The page has shown its first frame. Until then the browser drops the
// input it is sent (a click or a tap just after the load is lost), so a
// test's input waits for it as a person's eyes do.
inline bool PagePainted(QWidget* window) {
    return Evaluate(window, QStringLiteral("performance.getEntriesByType('paint').length > 0")).toBool();
}

inline void WaitForGallery(QWidget* window) {
    ASSERT_TRUE(WaitUntil([&] { return Child<QWidget>(window, "loadingCover")->isHidden(); }, kLoadTimeoutMs));
    ASSERT_TRUE(WaitUntil([&] { return PagePainted(window); }, kLoadTimeoutMs)) << "the page never painted";
}

// A point of the page, in the window's coordinates.
inline QPoint PagePoint(QWidget* window, const QPoint& inView) {
    return Child<QWebEngineView>(window, "browserView")->mapTo(window, inView);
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

// Notes the text of every message box that shows while it exists, and
// closes the box, so that a box the window shows fails the test instead of
// waiting for a person.
class MessageBoxWatcher {
public:
    MessageBoxWatcher() {
        m_poll.setInterval(kPollIntervalMs);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible()) continue;
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_poll.start();
    }
    QStringList texts;

private:
    QTimer m_poll;
};

// A window beside the gallery that counts the wheel turns it receives.
class WheelCounter : public QWidget {
public:
    int turns = 0;

protected:
    void wheelEvent(QWheelEvent* event) override {
        ++turns;
        event->accept();
    }
};

}  // namespace tilora::testkit
