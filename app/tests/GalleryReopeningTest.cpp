// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery window kept between openings, as "Pobierz" opens it from the
// real main window through the gallery module, with the built-in demo site:
// each opening shows the gallery page as a new window would, whatever the
// child did in the last one; the pointer resting on "Pobierz" without a
// press leaves the game as it was, and one only crossing it makes nothing; a press while the gallery is still being
// made ready opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWebEngineView>
#include <QWheelEvent>

#include <functional>
#include <utility>

#include "app/GalleryLauncher.h"
#include "app/tests/GalleryFixture.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/GalleryWindowDriver.h"

namespace tilora {
namespace {

using testkit::Child;
using testkit::Click;
using testkit::ElementCentre;
using testkit::Evaluate;
using testkit::WaitUntil;
using testkit::WheelCounter;

class GalleryReopeningTest : public GalleryFixture {};

TEST_F(GalleryReopeningTest, AReopenedGalleryShowsTheGalleryPageWhereverTheChildLeftIt) {
    QPointer<QDialog> first;
    QPoint centred;
    OpenGallery([&](QDialog* gallery) {
        first = gallery;
        centred = gallery->pos();
        Evaluate(gallery, QStringLiteral("location.href = '/'"));
        ASSERT_TRUE(WaitUntil([&] { return PageAddress(gallery).path() == QStringLiteral("/"); }, kBrowserStartMs));
        gallery->move(gallery->pos() + QPoint(40, 30));  // dragged by its banner
        gallery->close();
    });
    ASSERT_FALSE(first.isNull()) << "the window is kept";
    OpenGallery([&](QDialog* gallery) {
        EXPECT_EQ(gallery, first.data());
        EXPECT_EQ(gallery->pos(), centred);
        gallery->close();
    });
}

TEST_F(GalleryReopeningTest, AfterAPictureBecameThePuzzlePobierzOpensTheGalleryAgain) {
    const QImage before = BoardWidget()->grab().toImage();
    OpenGallery([&](QDialog* gallery) {
        Click(gallery, ElementCentre(gallery, QStringLiteral(".galeria a")));
        EXPECT_TRUE(WaitUntil([&] { return gallery->isHidden(); }, kBrowserStartMs)) << "a picture closes it";
    });
    EXPECT_NE(BoardWidget()->grab().toImage(), before) << "the picture became the puzzle";
    OpenGallery([](QDialog* gallery) { gallery->close(); });
}

TEST_F(GalleryReopeningTest, PointingWithoutAPressLeavesTheGameAsItWas) {
    PointAtGallery();
    Leave(Control(QStringLiteral("galleryButton")));
    testkit::RunEventLoopFor(testkit::kQuietMs);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(KeptGallery(*window)->isHidden());

    // The gallery's input filter, which drops the wheel everywhere, waits for the gallery to show.
    WheelCounter other;
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&other, &wheel);
    EXPECT_EQ(other.turns, 1);

    Game().NewPuzzle(BoardPicture(Qt::blue));
    ConfirmSettings({3, false});
    EXPECT_EQ(Pieces(), 400);
}

// Calls seen when the watched timer fires, before the timer handles it.
class TimerEventWatcher : public QObject {
public:
    TimerEventWatcher(QObject* timer, std::function<void()> seen) : m_seen(std::move(seen)) {
        timer->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) m_seen();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_seen;
};

TEST_F(GalleryReopeningTest, APointerCrossingPobierzOnItsWayElsewhereMakesNothing) {
    QWidget* button = Control(QStringLiteral("galleryButton"));
    // When the making starts, how long the pointer had been still: a machine
    // that stalls this test that long makes the pointer rest, and says nothing.
    QElapsedTimer sinceMove;
    qint64 stillWhenMade = -1;
    auto* resting = button->findChild<QTimer*>(QStringLiteral("galleryPrepareTimer"));
    ASSERT_NE(resting, nullptr);
    // Seen before the timer's own handling, which starts the making.
    TimerEventWatcher watcher(resting, [&] { stillWhenMade = sinceMove.elapsed(); });

    Enter(button);
    sinceMove.start();
    // Moving over the button for ten times the resting time, a move every few milliseconds.
    constexpr int kMoves = 10 * int(kGalleryPrepareDelay.count()) / 5;
    for (int x = 0; x < kMoves && stillWhenMade < 0; ++x) {
        const QPointF point(x % button->width(), button->height() / 2);
        QMouseEvent move(QEvent::MouseMove, point, button->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(button, &move);
        sinceMove.restart();
        testkit::RunEventLoopFor(5);
    }
    Leave(button);
    testkit::RunEventLoopFor(testkit::kQuietMs);
    if (stillWhenMade >= kGalleryPrepareDelay.count()) GTEST_SKIP() << "the test stalled " << stillWhenMade << " ms";
    EXPECT_EQ(stillWhenMade, -1) << "made while the pointer moved, " << stillWhenMade << " ms after a move";
    EXPECT_EQ(KeptGallery(*window), nullptr) << "the gallery was made for a pointer that never rested on it";
}

TEST_F(GalleryReopeningTest, APressWhileTheGalleryIsMadeReadyOpensIt) {
    // Pressed before the pointer has rested long enough to start the making.
    Enter(Control(QStringLiteral("galleryButton")));
    OpenGallery([](QDialog* gallery) { gallery->close(); });

    // Pressed while the page of a gallery just made ready still loads.
    window = std::make_unique<MainWindow>(*game, artStore);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    PointAtGallery();
    EXPECT_FALSE(PageShows(KeptGallery(*window))) << "the page still loads";
    OpenGallery([](QDialog* gallery) { gallery->close(); });
}

}  // namespace
}  // namespace tilora
