// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery window while a picture downloads and against pages that try to
// do more than show pictures: the real embedded browser under X, with pages
// and pictures served on loopback.
#include "gallery/GalleryWindow.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/GalleryWindowDriver.h"
#include "gallery/tests/LoopbackHttpServer.h"
#include "gallery/tests/LoopbackSite.h"
#include "intake/tests/IntakeFixtures.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace tilora {
namespace {

using testkit::Child;
using testkit::Click;
using testkit::CloseAndWait;
using testkit::ElementCentre;
using testkit::Evaluate;
using testkit::HttpReply;
using testkit::HttpRequest;
using testkit::kLoadTimeoutMs;
using testkit::kQuietMs;
using testkit::LoopbackHttpServer;
using testkit::MessageBoxWatcher;
using testkit::PagePoint;
using testkit::RunEventLoopFor;
using testkit::SiteOn;
using testkit::WaitForGallery;
using testkit::WaitUntil;

// Well under the receive time-out, which would end a stalled download by itself.
constexpr int kPromptMs = 10000 / 2;  // half the 10-second receive time-out
constexpr int kTouchStepMs = 16;
constexpr int kGatePollMs = 10;
constexpr int kTouchSteps = 12;
// A picture click the page took closes the window well within this.
constexpr int kClickAgainAfterMs = 3000;
constexpr int kClicksOnTheNextPicture = 3;

// A page of the test's own, carrying the server's host name, with links at
// fixed places and a record of the context-menu events it sees.
QByteArray LinksPage(quint16 otherPort) {
    return QByteArray(R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
  body { margin: 0; height: 3000px; }
  a { position: absolute; left: 40px; width: 200px; height: 60px; display: block; background: #ddd; }
</style></head><body>
<p style="position:absolute;left:300px;top:10px">127.0.0.1</p>
<a id="wolny" style="top:20px" href="/tapetki/wolny.jpg">wolny</a>
<a id="obrazek" style="top:100px" href="/tapetki/obrazek.jpg">obrazek</a>
<a id="brama" style="top:340px" href="/tapetki/brama.jpg">brama</a>
<a id="zepsuty" style="top:180px" href="/tapetki/zepsuty.jpg">zepsuty</a>
<a id="inny-port" style="top:260px" href="http://127.0.0.1:PORT/tapetki/obrazek.jpg">inny port</a>
<script>
  window.seen = [];
  document.addEventListener("contextmenu", e => seen.push("contextmenu"));
</script>
</body></html>)")
        .replace("PORT", QByteArray::number(otherPort));
}

class GalleryDownloadWindowTest : public ::testing::Test {
protected:
    HttpReply Route(const HttpRequest& request) {
        // Answered once the test opens the gate: a picture, and one that is no picture.
        if (request.path == "/tapetki/brama.jpg" || request.path == "/tapetki/zepsuty-za-brama.jpg") {
            for (int waited = 0; !gateOpen && waited < kLoadTimeoutMs; waited += kGatePollMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(kGatePollMs));
        }
        if (request.path == "/strona/") return {200, "text/html; charset=utf-8", LinksPage(other.Port()), {}, false, -1};
        if (request.path == "/tapetki/") {  // the gallery's own address: a page without the host name first
            const QByteArray body = ++galleryPageRequests > 1 ? QByteArray("<p>127.0.0.1</p>") : failingPage;
            return {200, "text/html; charset=utf-8", "<html><body>" + body + "</body></html>", {}, false, -1};
        }
        if (request.path == "/tapetki/zepsuty.jpg" || request.path == "/tapetki/zepsuty-za-brama.jpg")
            return {200, "text/html", "<html><body>Błąd serwera</body></html>", {}, false, -1};
        if (request.path == "/wolna/") {  // a page that never ends loading
            HttpReply page{200, "text/html; charset=utf-8", LinksPage(other.Port()), {}, false, -1};
            page.stallAfter = 100;
            return page;
        }
        HttpReply picture{200, "image/jpeg", jpeg, {}, false, -1};
        if (request.path == "/tapetki/wolny.jpg") picture.stallAfter = 100;  // then silent until the server stops
        if (request.path == "/tapetki/urwany.jpg") picture.announcedLength = 2 * jpeg.size();  // the connection ends early
        if (request.path == "/tapetki/olbrzym.jpg") {  // announces one byte more than 64 MiB
            picture.announcedLength = 64LL * 1024 * 1024 + 1;
            picture.stallAfter = 1024;
        }
        return picture;
    }


    QPointer<GalleryWindow> Open(const GallerySite& site) {
        return testkit::OpenGallery(site, testkit::JpegOnlyMaker(made, refusals));
    }

    int RequestsFor(const QByteArray& path) const {
        int count = 0;
        for (const HttpRequest& request : server.Requests()) count += request.path == path;
        return count;
    }

    static bool Downloading(QWidget* window) {
        const QCursor* cursor = QApplication::overrideCursor();
        return Child<QWidget>(window, "loadingCover")->isVisible() &&
               Child<QLabel>(window, "loadingText")->text() == QStringLiteral("Pobieranie obrazka...") && cursor &&
               cursor->shape() == Qt::BusyCursor;
    }

    static bool BackToTheGallery(QWidget* window) {
        return Child<QWidget>(window, "loadingCover")->isHidden() && !QApplication::overrideCursor() &&
               Child<QLabel>(window, "loadingText")->text() == QStringLiteral("Pobieranie obrazków z serwera...");
    }

    const QByteArray jpeg = testkit::EncodeJpeg(testkit::Quarters(64, 48));
    std::atomic<int> galleryPageRequests{0};
    std::atomic<bool> gateOpen{false};
    QByteArray failingPage;  // served at the gallery's address before the gallery itself
    LoopbackHttpServer other{[this](const HttpRequest&) { return HttpReply{200, "image/jpeg", jpeg, {}, false, -1}; }};
    LoopbackHttpServer server{[this](const HttpRequest& request) { return Route(request); }};
    QList<QByteArray> made;  // what the make-puzzle callback received
    QStringList refusals;    // the errors it reported
};

// The server holds the picture back until the window has shown that it
// answers: a download that blocked the window would end in its time-out.
TEST_F(GalleryDownloadWindowTest, WindowAnswersWhileDownloadingAndASecondPictureIsNotFetched) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
    WaitForGallery(window);
    Click(window, ElementCentre(window, "#brama"));
    ASSERT_TRUE(WaitUntil([&] { return RequestsFor("/tapetki/brama.jpg") == 1 && Downloading(window); },
                          kLoadTimeoutMs));

    // A second picture, even one the page navigates to itself, is not fetched.
    Evaluate(window, "location.href = '/tapetki/obrazek.jpg'");
    RunEventLoopFor(kQuietMs);
    EXPECT_EQ(RequestsFor("/tapetki/obrazek.jpg"), 0);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(Downloading(window));

    gateOpen = true;
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    EXPECT_EQ(made, QList<QByteArray>{jpeg});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Notes when, on the test's clock, the watched widget first shows.
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget* watched, const QElapsedTimer& clock) : m_clock(clock) { watched->installEventFilter(this); }
    qint64 shownAtMs = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && shownAtMs < 0) shownAtMs = m_clock.elapsed();
        return false;
    }

private:
    const QElapsedTimer& m_clock;
};

// The window shows that it downloads only once 100 ms have passed without
// the picture: a picture that comes sooner becomes the puzzle with no flash
// of the cover, a slower one brings the cover after that moment. A quick
// picture that the busy machine delays past the moment may show the cover;
// only one that came within it must not.
TEST_F(GalleryDownloadWindowTest, CoverShowsOnlyForAPictureNotThereAfterAMoment) {
    constexpr qint64 kMomentMs = 100;
    const struct {
        const char* link;
        bool held;  // the server holds the picture back until the cover shows
    } cases[] = {{"#obrazek", false}, {"#brama", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        gateOpen = false;
        QElapsedTimer clock;
        qint64 madeAtMs = -1;
        const auto maker = [&](const QByteArray& picture, const QString&) {
            madeAtMs = clock.elapsed();
            made.append(picture);
            return true;
        };
        QPointer<GalleryWindow> window = testkit::OpenGallery(SiteOn(server, "/strona/"), maker);
        WaitForGallery(window);
        const QPoint link = ElementCentre(window, QString::fromLatin1(c.link));
        ShowWatch cover(Child<QWidget>(window, "loadingCover"), clock);
        clock.start();  // before the click, so the picture's moment starts later than this
        Click(window, link);
        if (c.held) {
            ASSERT_TRUE(WaitUntil([&] { return Downloading(window); }, kLoadTimeoutMs));
            gateOpen = true;
        }
        ASSERT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
        EXPECT_EQ(made.back(), jpeg);
        if (cover.shownAtMs >= 0) {
            EXPECT_GE(cover.shownAtMs, kMomentMs) << "the cover showed within the moment";
            EXPECT_LT(cover.shownAtMs, madeAtMs) << "the cover showed once the picture had come";
        }
        if (c.held) {
            EXPECT_GE(cover.shownAtMs, kMomentMs);
        }
        if (!c.held && madeAtMs < kMomentMs) {
            EXPECT_LT(cover.shownAtMs, 0) << "a picture within the moment flashed the cover";
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(GalleryDownloadWindowTest, CloseButtonCancelsTheDownloadAndLeavesTheBoard) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
    WaitForGallery(window);
    Click(window, ElementCentre(window, "#wolny"));
    ASSERT_TRUE(WaitUntil([&] { return RequestsFor("/tapetki/wolny.jpg") == 1 && Downloading(window); },
                          kLoadTimeoutMs));
    Click(window, Child<QWidget>(window, "closeButton")->geometry().center());
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kPromptMs));
    // The download's connection is closed with it, not left to its time-outs.
    EXPECT_TRUE(WaitUntil([&] { return server.HangUps() == 1; }, kPromptMs));
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A picture whose download breaks off, or that is larger than allowed, never
// reaches the maker: the window closes as for any failed download and the
// child's puzzle stays as it was.
TEST_F(GalleryDownloadWindowTest, BrokenOrOversizedPictureNeverReachesTheMaker) {
    for (const QByteArray path : {"/tapetki/urwany.jpg", "/tapetki/olbrzym.jpg"}) {
        SCOPED_TRACE(path.constData());
        QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
        WaitForGallery(window);
        MessageBoxWatcher boxes;
        Evaluate(window, QStringLiteral("location.href = '%1'").arg(QString::fromLatin1(path)));
        EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
        EXPECT_EQ(RequestsFor(path), 1);
        EXPECT_TRUE(made.isEmpty());
        EXPECT_TRUE(boxes.texts.isEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(GalleryDownloadWindowTest, PictureThatIsNoPuzzleLeavesTheWindowAsBeforeTheClick) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
    WaitForGallery(window);
    MessageBoxWatcher boxes;
    Click(window, ElementCentre(window, "#zepsuty"));
    ASSERT_TRUE(WaitUntil([&] { return !refusals.isEmpty(); }, kLoadTimeoutMs));
    EXPECT_EQ(refusals, QStringList{testkit::kNoJpegText});
    EXPECT_TRUE(boxes.texts.isEmpty()) << "the maker alone tells of the refusal";
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(WaitUntil([&] { return BackToTheGallery(window); }, kLoadTimeoutMs));

    // And the next picture is fetched as usual. With both cores busy the
    // embedded page now and then misses a synthetic click that follows a
    // refused picture (as it did before the window's error handling moved);
    // a child would click again, and so does the test.
    const QPoint nextPicture = ElementCentre(window, "#obrazek");
    for (int click = 0; click < kClicksOnTheNextPicture && !window.isNull(); ++click) {
        Click(window, nextPicture);
        WaitUntil([&] { return window.isNull(); }, kClickAgainAfterMs);
    }
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made.back(), jpeg);
}

// A picture slow enough to bring the download cover, then refused: the
// cover and the busy cursor are gone by the time the maker has refused it,
// and stay gone, the page showing for the next pick.
TEST_F(GalleryDownloadWindowTest, ASlowPictureThatIsNoPuzzleTakesTheCoverAwayWithIt) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
    WaitForGallery(window);
    Evaluate(window, "location.href = '/tapetki/zepsuty-za-brama.jpg'");
    ASSERT_TRUE(WaitUntil([&] { return Downloading(window); }, kLoadTimeoutMs));
    gateOpen = true;
    ASSERT_TRUE(WaitUntil([&] { return !refusals.isEmpty(); }, kLoadTimeoutMs));
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(BackToTheGallery(window));
    RunEventLoopFor(kQuietMs);
    EXPECT_TRUE(BackToTheGallery(window));
    CloseAndWait(window);
}

TEST_F(GalleryDownloadWindowTest, PictureLinkToTheGalleryHostOnAnotherPortIsNotFetched) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
    WaitForGallery(window);
    Click(window, ElementCentre(window, "#inny-port"));
    RunEventLoopFor(kQuietMs);
    EXPECT_TRUE(other.Requests().isEmpty());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(Child<QWebEngineView>(window, "browserView")->url().path(), "/strona/");
    CloseAndWait(window);
}

// The failing page sits at the gallery's own address; it may also have moved
// its fragment, after which loading the address would only jump inside it.
TEST_F(GalleryDownloadWindowTest, RetryAtTheGalleryAddressWithItsFragmentRequestsThePageAnew) {
    const struct {
        const char* name;
        QByteArray page;
    } cases[] = {
        {"same address", "<p>Strona zastępcza</p>"},
        {"fragment moved", "<p>Strona zastępcza</p><script>history.replaceState(null, '', '#gora')</script>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failingPage = c.page;
        galleryPageRequests = 0;
        QPointer<GalleryWindow> window = Open(SiteOn(server, "/tapetki/#tapetki"));
        auto* retry = Child<QAbstractButton>(window, "retryText");
        ASSERT_TRUE(WaitUntil([&] { return retry->isVisible(); }, kLoadTimeoutMs));
        QTest::mouseClick(retry, Qt::LeftButton);
        WaitForGallery(window);
        EXPECT_EQ(galleryPageRequests, 2);
        EXPECT_TRUE(retry->isHidden());
        CloseAndWait(window);
    }
}

bool AnyMenuShows() {
    if (QApplication::activePopupWidget()) return true;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(widget) && widget->isVisible()) return true;
    return false;
}

TEST_F(GalleryDownloadWindowTest, RightDoubleClickOpensNoContextMenu) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
    WaitForGallery(window);
    for (const QPoint& inView : {QPoint(500, 400), QPoint(140, 130)}) {  // empty page, a picture link
        QTest::mouseDClick(window->windowHandle(), Qt::RightButton, {}, PagePoint(window, inView));
        RunEventLoopFor(kQuietMs);
        EXPECT_FALSE(AnyMenuShows());
    }
    CloseAndWait(window);
}

// Moves one finger (or two, spreading apart) across the page in small steps, as a hand does.
void Swipe(QWindow* window, QPointingDevice* device, const QList<QPair<QPoint, QPoint>>& fingers) {
    auto sequence = [&] { return QTest::touchEvent(window, device); };
    {
        auto press = sequence();
        for (int finger = 0; finger < fingers.size(); ++finger) press.press(finger, fingers[finger].first);
    }
    for (int step = 1; step <= kTouchSteps; ++step) {
        RunEventLoopFor(kTouchStepMs);
        auto move = sequence();
        for (int finger = 0; finger < fingers.size(); ++finger) {
            const auto& [from, to] = fingers[finger];
            move.move(finger, from + (to - from) * step / kTouchSteps);
        }
    }
    auto release = sequence();
    for (int finger = 0; finger < fingers.size(); ++finger) release.release(finger, fingers[finger].second);
}

// One finger's short tap where it stands.
void Tap(QWindow* window, QPointingDevice* device, QPoint at) {
    QTest::touchEvent(window, device).press(0, at);
    RunEventLoopFor(kTouchStepMs);
    QTest::touchEvent(window, device).release(0, at);
}

TEST_F(GalleryDownloadWindowTest, TouchGesturesNeitherScrollNorZoomButATapPicksAPicture) {
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
    WaitForGallery(window);
    QWindow* handle = window->windowHandle();

    Swipe(handle, touchScreen, {{PagePoint(window, QPoint(400, 450)), PagePoint(window, QPoint(400, 50))}});
    RunEventLoopFor(kQuietMs);
    EXPECT_EQ(Evaluate(window, "window.scrollY").toInt(), 0);
    Swipe(handle, touchScreen,
          {{PagePoint(window, QPoint(380, 300)), PagePoint(window, QPoint(300, 220))},
           {PagePoint(window, QPoint(420, 340)), PagePoint(window, QPoint(500, 420))}});
    RunEventLoopFor(kQuietMs);
    EXPECT_EQ(Evaluate(window, "window.visualViewport.scale").toDouble(), 1.0);
    EXPECT_EQ(Evaluate(window, "window.scrollY").toInt(), 0);
    ASSERT_TRUE(made.isEmpty());  // no swipe counted as a tap

    Tap(handle, touchScreen, ElementCentre(window, "#obrazek"));
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    EXPECT_EQ(made, QList<QByteArray>{jpeg});
}

// A page too busy to answer the browser in time, as on a loaded machine, or
// a swipe that comes as the page appears: the browser then lets the finger
// scroll whatever the page asks for, unless no finger move reaches it.
TEST_F(GalleryDownloadWindowTest, SwipeWhileThePageIsBusyDoesNotScrollAndATapStillPicks) {
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/strona/"));
    WaitForGallery(window);
    QWindow* handle = window->windowHandle();

    Evaluate(window, "setTimeout(() => { const end = performance.now() + 1500; while (performance.now() < end); }, 0)");
    Swipe(handle, touchScreen, {{PagePoint(window, QPoint(400, 450)), PagePoint(window, QPoint(400, 50))}});
    RunEventLoopFor(kQuietMs);
    EXPECT_EQ(Evaluate(window, "window.scrollY").toInt(), 0);
    ASSERT_TRUE(made.isEmpty());  // the swipe counted as no tap

    Tap(handle, touchScreen, ElementCentre(window, "#obrazek"));
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    EXPECT_EQ(made, QList<QByteArray>{jpeg});
}

// A window torn down whatever it is doing (the program's owner going, a
// failed test) takes its application-wide input filter with it before its
// parts, so the filter never looks at a half-destroyed object (the sanitizer
// build would stop at it), and leaves no busy cursor behind.
enum class TornDownState { Loading, Shown, Downloading, Failed };

struct TornDownCase {
    const char* name;
    const char* pagePath;
    TornDownState state;
};

void PrintTo(const TornDownCase& tornDown, std::ostream* out) { *out << tornDown.name; }

class TornDownGallery : public GalleryDownloadWindowTest, public ::testing::WithParamInterface<TornDownCase> {
protected:
    void Reach(QWidget* window, TornDownState state) {
        switch (state) {
        case TornDownState::Loading:
            RunEventLoopFor(kQuietMs);
            EXPECT_TRUE(Child<QWidget>(window, "loadingCover")->isVisible());
            EXPECT_TRUE(Child<QWidget>(window, "retryText")->isHidden());
            break;
        case TornDownState::Shown:
            WaitForGallery(window);
            break;
        case TornDownState::Downloading:
            WaitForGallery(window);
            Click(window, ElementCentre(window, "#wolny"));
            EXPECT_TRUE(WaitUntil([&] { return Downloading(window); }, kLoadTimeoutMs));
            break;
        case TornDownState::Failed:
            EXPECT_TRUE(WaitUntil([&] { return Child<QWidget>(window, "retryText")->isVisible(); }, kLoadTimeoutMs));
            break;
        }
    }
};

TEST_P(TornDownGallery, TakesItsInputFilterAlongBeforeItsParts) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, QString::fromLatin1(GetParam().pagePath)));
    Reach(window, GetParam().state);
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(window->isVisible());

    // Keys pass the filter just before the window and its browser go.
    if (QWidget* page = Child<QWidget>(window, "browserView")->focusProxy()) QTest::keyClick(page, Qt::Key_Right);
    delete window.data();
    ASSERT_TRUE(window.isNull());

    testkit::WheelCounter other;
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&other, &wheel);
    EXPECT_EQ(other.turns, 1) << "the wheel is dropped by a filter that outlived its window";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    RunEventLoopFor(kQuietMs);  // what the browser still does after its view has gone
}

INSTANTIATE_TEST_SUITE_P(EachState, TornDownGallery,
                         testing::Values(TornDownCase{"Loading", "/wolna/", TornDownState::Loading},
                                         TornDownCase{"Shown", "/strona/", TornDownState::Shown},
                                         TornDownCase{"Downloading", "/strona/", TornDownState::Downloading},
                                         TornDownCase{"Failed", "/tapetki/", TornDownState::Failed}),
                         [](const testing::TestParamInfo<TornDownCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilora
