// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery window with the real embedded browser under X, showing the demo
// gallery site (and a few test pages) served on loopback.
#include "gallery/GalleryWindow.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/GalleryWindowDriver.h"
#include "gallery/tests/GalleryWindowFixture.h"
#include "gallery/tests/LoopbackHttpServer.h"
#include "gallery/tests/LoopbackSite.h"
#include "gallery/tests/ThreadWakeUps.h"

#include "art/BuiltInStores.h"
#include "art/ItemImages.h"
#include "common/tests/DeviceDetail.h"
#include "common/tests/UrlRecorder.h"
#include "common/widgets/SkinButton.h"
#include "store/Store.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>

namespace tilora {
namespace {

using testkit::Child;
using testkit::Click;
using testkit::CloseAndWait;
using testkit::ElementCentre;
using testkit::Evaluate;
using testkit::HttpRequest;
using testkit::kLoadTimeoutMs;
using testkit::kQuietMs;
using testkit::kSleepingMs;
using testkit::kWakeUpsAtMost;
using testkit::LoopbackHttpServer;
using testkit::MessageBoxWatcher;
using testkit::PagePoint;
using testkit::RunEventLoopFor;
using testkit::SiteOn;
using testkit::WaitForGallery;
using testkit::WaitUntil;
using testkit::WakeUpsWhileSleeping;
using testkit::WheelCounter;

TEST_F(GalleryWindowTest, CoverHidesWhenTheGalleryPageIsComplete) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/tapetki/#tapetki"));
    EXPECT_EQ(window->size(), QSize(644, 554));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->isModal());
    auto* cover = Child<QWidget>(window, "loadingCover");
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(Child<QLabel>(window, "loadingText")->text(), QStringLiteral("Pobieranie obrazków z serwera..."));
    EXPECT_TRUE(Child<QAbstractButton>(window, "retryText")->isHidden());

    WaitForGallery(window);
    EXPECT_TRUE(Child<QAbstractButton>(window, "retryText")->isHidden());
    // The fragment scrolled the page to the pictures.
    EXPECT_GT(Evaluate(window, "window.scrollY").toInt(), 0);
    CloseAndWait(window);
}

TEST_F(GalleryWindowTest, PageWithoutTheHostNameShowsTheRetryTextAndAClickLoadsAgain) {
    carryHostOnRetry = true;
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/bez-hosta/"));
    auto* retry = Child<QAbstractButton>(window, "retryText");
    auto* cover = Child<QWidget>(window, "loadingCover");
    ASSERT_TRUE(WaitUntil([&] { return retry->isVisible(); }, kLoadTimeoutMs));
    EXPECT_TRUE(retry->text().startsWith(QStringLiteral("Nie można połączyć się z serwerem obrazków")));
    RunEventLoopFor(300);  // the cover stays up although the page is complete
    EXPECT_TRUE(cover->isVisible());

    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(retry->isHidden());
    EXPECT_TRUE(cover->isVisible());
    WaitForGallery(window);
    EXPECT_EQ(pagesWithoutHost, 2);
    CloseAndWait(window);
}

// A gallery that cannot be shown keeps the cover and its retry text up for
// as long as the child leaves it, and the program sleeps meanwhile: nothing
// looks at the cover again until something changes.
TEST_F(GalleryWindowTest, UnreachableOrWrongGalleryShowsTheRetryTextAndSleepsUntilItIsClicked) {
    const testkit::RefusingPort refusing;
    const QString refused = QStringLiteral("http://127.0.0.1:%1/tapetki/#tapetki").arg(refusing.Port());
    const struct {
        const char* name;
        GallerySite site;
    } cases[] = {
        {"a port that refuses", GallerySite{QUrl(refused), QUrl(refused), testkit::kLoopbackHost}},
        {"a page without the gallery's host name", SiteOn(server, "/bez-hosta/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<GalleryWindow> window = Open(c.site);
        auto* retry = Child<QAbstractButton>(window, "retryText");
        EXPECT_TRUE(WaitUntil([&] { return retry->isVisible(); }, kLoadTimeoutMs));
        RunEventLoopFor(kQuietMs);  // what the end of the failed load still brings
        const long wakeUps = WakeUpsWhileSleeping(kSleepingMs);
        printf("%-40s %ld wake-ups in %d ms\n", c.name, wakeUps, kSleepingMs);
        EXPECT_LE(wakeUps, kWakeUpsAtMost) << "the program woke " << wakeUps << " times in " << kSleepingMs << " ms";
        EXPECT_TRUE(retry->isVisible());
        EXPECT_TRUE(Child<QWidget>(window, "loadingCover")->isVisible());
        CloseAndWait(window);
    }
}

TEST_F(GalleryWindowTest, PictureClickMakesAPuzzleOfThatPictureAndClosesTheWindow) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/tapetki/#tapetki"));
    WaitForGallery(window);
    const QString href = Evaluate(window, "document.querySelector('.obrazek a').getAttribute('href')").toString();
    ASSERT_TRUE(href.endsWith(".jpg"));
    // The element's box is measured from the visible top of the page, so the point is right even
    // after the fragment has scrolled it. A scroll between measuring and clicking would make the
    // click miss.
    Click(window, ElementCentre(window, ".obrazek a img"));

    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    // FileReply serves from this same folder, so the link's path finds the file that was sent.
    // This needs links that start with a slash; one relative to the page would name a different
    // file here.
    QFile picture(kSiteDir + href);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // Stops the test when the count is wrong, because front() must not be called on an empty list.
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made.front(), picture.readAll());
}

TEST_F(GalleryWindowTest, LinksThatWouldOpenANewWindowDoNothing) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/testy/"));
    WaitForGallery(window);
    auto* view = Child<QWebEngineView>(window, "browserView");
    // The first link leads to a picture and the second to a page, and both have target="_blank":
    // neither the picture rule nor ordinary navigation may act on them.
    for (const char* link : {"#blank", "#blankpage"}) {
        SCOPED_TRACE(link);
        Click(window, ElementCentre(window, link));
        // That nothing happens cannot be waited for as a condition, so each link gets the full
        // quiet time before the checks.
        RunEventLoopFor(kQuietMs);
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(made.isEmpty());
        EXPECT_EQ(view->url().path(), "/testy/");
    }
    // The window's state would not show a load that ran in the background, but the server's log
    // would, so neither address may appear in it.
    for (const HttpRequest& request : server.Requests()) {
        EXPECT_NE(request.path, "/testy/inna.html");
        EXPECT_NE(request.path, "/tapetki/rybka.jpg");
    }
    CloseAndWait(window);
}

TEST_F(GalleryWindowTest, FailingDownloadClosesTheWindowSilently) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/testy/"));
    WaitForGallery(window);
    MessageBoxWatcher boxes;
    // The link asks for /tapetki/brak.jpg. The test relies on the site folder having no such file,
    // so that FileReply answers 404; the body of that answer must not reach the callback.
    Click(window, ElementCentre(window, "#missing"));
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(GalleryWindowTest, HtmlServedAsAPictureIsRefusedAndKeepsTheWindowOpen) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/testy/"));
    WaitForGallery(window);
    MessageBoxWatcher boxes;
    Click(window, ElementCentre(window, "#broken"));
    ASSERT_TRUE(WaitUntil([&] { return !refusals.isEmpty(); }, kLoadTimeoutMs));
    EXPECT_EQ(refusals, QStringList{testkit::kNoJpegText});
    EXPECT_TRUE(boxes.texts.isEmpty()) << "the maker alone tells of the refusal";
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made.front().startsWith("<html>"));
    RunEventLoopFor(300);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Child<QWebEngineView>(window, "browserView")->url().path(), "/testy/");
    CloseAndWait(window);
}

// Turns the wheel (downwards) over a point of a top-level window, routed to
// the widget under it as the windowing system's events are.
void TurnWheel(QWidget* topLevel, const QPoint& at) {
    // The angle is in eighths of a degree and an ordinary wheel notch is 120, so -360 is three
    // notches down, enough to scroll the 3000 pixel page if the event got through.
    QWheelEvent wheel(at, topLevel->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(topLevel->windowHandle(), &wheel);
}

TEST_F(GalleryWindowTest, InsideThePageTheWheelKeysAndRightButtonDoNothing) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/testy/"));
    WaitForGallery(window);

    TurnWheel(window, PagePoint(window, QPoint(300, 300)));
    const QPoint empty = PagePoint(window, QPoint(500, 400));
    Click(window, empty, Qt::RightButton);
    QTest::keyClick(window->windowHandle(), Qt::Key_End);
    QTest::keyClick(window->windowHandle(), Qt::Key_A);
    Click(window, empty, Qt::LeftButton);  // proves input does reach the page
    // Input reaches the page in order, and a busy page takes its time: once
    // the left click has arrived, anything let through before it has too.
    const auto seen = [&] { return Evaluate(window, "window.seen.join(',')").toString().toStdString(); };
    EXPECT_TRUE(WaitUntil([&] { return !seen().empty(); }, kLoadTimeoutMs));

    EXPECT_EQ(seen(), "mousedown0");
    EXPECT_EQ(Evaluate(window, "window.scrollY").toInt(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    CloseAndWait(window);
}

TEST_F(GalleryWindowTest, OpensTwiceInARowAndItsFilterEndsWithIt) {
    WheelCounter other;
    const auto turnWheelOnOther = [&] {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent passes through the application's event filters and needs no visible widget, so
        // the counter is never shown.
        QApplication::sendEvent(&other, &wheel);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QPointer<GalleryWindow> window = Open(SiteOn(server, "/tapetki/#tapetki"));
        WaitForGallery(window);
        turnWheelOnOther();
        // The counter lives across both rounds: it reads 0 while the window is open and 1 after it
        // closes, then 1 and 2. A filter left behind by the first window would keep the later
        // counts too low.
        EXPECT_EQ(other.turns, round);  // no wheel anywhere while the gallery is open

        QWidget* close = Child<QWidget>(window, "closeButton");
        // geometry() is relative to the button's parent, so its centre serves as a window
        // coordinate only while the button sits directly in the window.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, close->geometry().center());
        ASSERT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
        turnWheelOnOther();
        EXPECT_EQ(other.turns, round + 1);
    }
}

// The banner (with its logo and title) and the close button drawn for a
// screen of twice the density carry detail of their own: few of their 2 x 2
// device blocks are flat, where the 1x picture enlarged has all of them flat.
TEST_F(GalleryWindowTest, TheSkinIsDrawnAtTheDeviceResolutionOfItsScreen) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/tapetki/#tapetki"));
    const QImage unit = testkit::RenderedAt(*window, 1);
    const QImage twice = testkit::RenderedAt(*window, 2);
    const struct {
        const char* what;
        QRect area;
    } parts[] = {{"the banner, its title and logo", QRect(0, 0, 596, 49)}, {"the close button", QRect(596, 0, 48, 48)}};
    for (const auto& part : parts) {
        const double flat = testkit::FlatBlockShare(twice, part.area, QRegion(part.area));
        printf("%-32s flat 2x2 blocks %5.1f%%\n", part.what, 100 * flat);
        EXPECT_LT(flat, 0.6) << part.what;
        EXPECT_LT(testkit::MeanDistanceFromUnit(twice, unit, part.area, QRegion(part.area)), 12.0) << part.what;
    }
}

TEST_F(GalleryWindowTest, BannerControlsCloseButtonLogoAndMoving) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/tapetki/#tapetki"));
    QWindow* handle = window->windowHandle();

    // The close button lights up under the mouse.
    Store art;
    LoadGalleryWindowArt(art);
    auto* close = Child<SkinButton>(window, "closeButton");
    const auto shows = [&](const char* item) { return close->Picture() == LoadBitmapItem(art, QString::fromLatin1(item)); };
    EXPECT_TRUE(shows("zamknij0.bmp"));
    QTest::mouseMove(handle, QPoint(200, 300));
    QTest::mouseMove(handle, close->geometry().center());
    EXPECT_TRUE(WaitUntil([&] { return shows("zamknij1.bmp"); }, 2000));
    QTest::mouseMove(handle, QPoint(200, 300));
    EXPECT_TRUE(WaitUntil([&] { return shows("zamknij0.bmp"); }, 2000));

    // The logo opens the home page and leaves the window open.
    {
        testkit::UrlRecorder browser;
        QTest::mouseClick(handle, Qt::LeftButton, {}, Child<QWidget>(window, "logo")->geometry().center());
        EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(server.Url("/"))});
    }
    EXPECT_TRUE(window->isVisible());

    // Any button held on the banner moves the window.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        const QPoint start = window->pos();
        QTest::mousePress(handle, button, {}, QPoint(200, 20));
        QTest::mouseMove(handle, QPoint(260, 50));
        // The window has followed the pointer: the same place on the screen is back at the pressed spot.
        QTest::mouseRelease(handle, button, {}, QPoint(200, 20));
        EXPECT_TRUE(WaitUntil([&] { return window->pos() == start + QPoint(60, 30); }, 2000))
            << window->pos().x() << "," << window->pos().y();
    }
    CloseAndWait(window);
}


}  // namespace
}  // namespace tilora
