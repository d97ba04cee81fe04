// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The real main window with its gallery, opened by "Pobierz" through the
// gallery module, as the tests of the kept gallery window drive it; and the
// browser's processes as the system sees them.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

#include "app/tests/WindowFixture.h"
#include "common/tests/ProcessTree.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/GalleryWindowDriver.h"

namespace tilora {

inline constexpr int kBrowserStartMs = 60000;  // the browser's first start, on a busy machine
inline constexpr int kGuardMs = 3 * kBrowserStartMs;
inline const QString kGalleryPath = QStringLiteral("/tapetki/");

// The gallery window kept over the main window; null before it is made.
inline QDialog* KeptGallery(QWidget& owner) { return owner.findChild<QDialog*>(); }

// The page has been checked and shows: the loading cover has made way for it.
inline bool PageShows(QWidget* gallery) { return testkit::Child<QWidget>(gallery, "loadingCover")->isHidden(); }

inline QUrl PageAddress(QWidget* gallery) { return testkit::Child<QWebEngineView>(gallery, "browserView")->url(); }

// The process id of the renderer that shows the gallery's page; 0 while there is none.
inline qint64 RendererOf(QWidget* gallery) {
    return testkit::Child<QWebEngineView>(gallery, "browserView")->page()->renderProcessPid();
}

// A process that exists and has not ended (an ended one waiting for its parent counts as gone).
inline bool ProcessRuns(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

// The running processes that this test program started, directly or through
// others: the browser's zygotes and its renderers.
inline QList<qint64> ProcessesStartedHere() {
    QList<qint64> started = testkit::ProcessTree(getpid());
    started.removeFirst();  // this program itself
    started.removeIf([](qint64 pid) { return !ProcessRuns(pid); });
    return started;
}

class GalleryFixture : public WindowTest {
protected:
    // Presses "Pobierz" and, once the gallery shows its page, runs whileOpen
    // on it; whileOpen leaves the window closed. A window left open fails
    // the test and is closed.
    void OpenGallery(const std::function<void(QDialog*)>& whileOpen) {
        bool ran = false;
        // Whatever fails, no gallery stays open for ever.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* gallery = QApplication::activeModalWidget()) gallery->close();
        });
        guard.start(kGuardMs);
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(
                testkit::WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }, kBrowserStartMs));
            auto* gallery = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(gallery, nullptr);
            ASSERT_TRUE(testkit::WaitUntil([&] { return PageShows(gallery); }, kBrowserStartMs));
            EXPECT_EQ(PageAddress(gallery).path(), kGalleryPath);
            ran = true;
            whileOpen(gallery);
            if (gallery->isVisible()) {
                ADD_FAILURE() << "the gallery is still open";
                gallery->close();
            }
        });
        QTest::mouseClick(Control(QStringLiteral("galleryButton")), Qt::LeftButton);
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // The pointer rests on "Pobierz" until the gallery window is made, hidden.
    void PointAtGallery() {
        Enter(Control(QStringLiteral("galleryButton")));
        ASSERT_TRUE(testkit::WaitUntil([&] { return KeptGallery(*window) != nullptr; }, kBrowserStartMs));
        EXPECT_TRUE(KeptGallery(*window)->isHidden());
    }
};

}  // namespace tilora
