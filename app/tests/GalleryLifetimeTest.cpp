// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// What the kept gallery window leaves behind, as "Pobierz" opens it from the
// real main window through the gallery module: the game sleeps once the
// gallery is done; a window made for a resting pointer goes with its
// renderer process when no press follows; a window just closed opens again
// at once in the same renderer; a renderer that ends (killed, crashed) closes the gallery with a
// message, keeps the puzzle and lets the gallery open again. The processes
// are the system's own, found by their process ids.
#include <gtest/gtest.h>

#include <signal.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "app/tests/ErrorBoxAnswerer.h"
#include "app/tests/GalleryFixture.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/ThreadWakeUps.h"

namespace tilora {
namespace {

using testkit::Child;
using testkit::kSleepingMs;
using testkit::kWakeUpsAtMost;
using testkit::RunEventLoopFor;
using testkit::WaitUntil;
using testkit::WakeUpsWhileSleeping;

const QString kBrowserEndedText = QStringLiteral(
    "Przeglądarka galerii obrazków przestała działać. Układanka została bez zmian; "
    "kliknij „Pobierz”, aby spróbować jeszcze raz.");
constexpr int kPageLoadMs = 30000;    // the kept window's page loads anew once it has closed
constexpr int kSettleMs = 1000;       // what the page's end of loading still brings (its check)
constexpr int kStillReadyMs = 8000;   // well within the 10 s a resting pointer's window is kept
constexpr int kPastRestKeepMs = 12000;  // past those 10 s, well within the 2 minutes a closed one is kept
constexpr int kLetGoWithinMs = 40000; // 10 s, and a busy machine's delay
constexpr int kRendererEndsMs = 15000;

// Waits until the kept window's page has loaded (its cover, hidden with the
// window, is no longer wanted), and a little longer for what follows the load:
// only then is the game idle, however busy the machine is.
void WaitUntilThePageIsComplete(QDialog& kept) {
    auto* cover = kept.findChild<QWidget*>(QStringLiteral("loadingCover"));
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return cover->isHidden(); }, kPageLoadMs)) << "the kept page never loaded";
    RunEventLoopFor(kSettleMs);
}

class GalleryLifetimeTest : public GalleryFixture {};

TEST_F(GalleryLifetimeTest, TheGameSleepsOnceTheGalleryIsDone) {
    // Opened at once, the gallery's page loads under its cover.
    int coverSeen = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* gallery = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            coverSeen += Child<QWidget>(gallery, "loadingCover")->isVisible();
    });
    watch.start(0);
    OpenGallery([&](QDialog* gallery) { gallery->close(); });
    watch.stop();
    EXPECT_GT(coverSeen, 0) << "the cover never showed while the page loaded";

    QDialog* kept = KeptGallery(*window);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(ProcessRuns(RendererOf(kept))) << "kept ready with its renderer";
    WaitUntilThePageIsComplete(*kept);
    const long wakeUps = WakeUpsWhileSleeping(kSleepingMs);
    EXPECT_LE(wakeUps, kWakeUpsAtMost) << "the game woke " << wakeUps << " times in " << kSleepingMs << " ms";

    // The same once the pointer has rested on "Pobierz" and left.
    Leave(Control(QStringLiteral("galleryButton")));
    PointAtGallery();
    Leave(Control(QStringLiteral("galleryButton")));
    ASSERT_NE(KeptGallery(*window), nullptr);
    WaitUntilThePageIsComplete(*KeptGallery(*window));
    EXPECT_LE(WakeUpsWhileSleeping(kSleepingMs), kWakeUpsAtMost);
}

TEST_F(GalleryLifetimeTest, AWindowMadeForARestingPointerGoesWithItsRendererWhenNoPressFollows) {
    QElapsedTimer sinceMade;  // the window is made and its time starts once the pointer rests
    sinceMade.start();
    PointAtGallery();
    QPointer<QDialog> prepared = KeptGallery(*window);
    ASSERT_TRUE(WaitUntil([&] { return ProcessRuns(RendererOf(prepared)); }, kBrowserStartMs));
    const qint64 renderer = RendererOf(prepared);
    EXPECT_TRUE(ProcessesStartedHere().contains(renderer));
    Leave(Control(QStringLiteral("galleryButton")));

    RunEventLoopFor(int(kStillReadyMs - sinceMade.elapsed()));
    EXPECT_FALSE(prepared.isNull()) << "let go before its time";
    EXPECT_TRUE(ProcessRuns(renderer));

    EXPECT_TRUE(WaitUntil([&] { return prepared.isNull() && !ProcessRuns(renderer); }, kLetGoWithinMs))
        << "window " << (prepared ? "kept" : "gone") << ", renderer " << renderer
        << (ProcessRuns(renderer) ? " runs" : " gone");
    // 10 s, which a coarse timer may end up to 5% early.
    EXPECT_GE(sinceMade.elapsed(), 9500) << "let go before 10 s";
    EXPECT_EQ(KeptGallery(*window), nullptr);

    // An opening after that starts the gallery and a renderer anew.
    OpenGallery([&](QDialog* gallery) {
        EXPECT_TRUE(ProcessRuns(RendererOf(gallery)));
        EXPECT_NE(RendererOf(gallery), renderer);
        gallery->close();
    });
}

TEST_F(GalleryLifetimeTest, ASecondOpeningSoonAfterClosingShowsTheKeptWindowInItsRenderer) {
    QPointer<QDialog> first;
    qint64 renderer = 0;
    OpenGallery([&](QDialog* gallery) {
        first = gallery;
        renderer = RendererOf(gallery);
        gallery->close();
    });
    // Longer than a window made for a resting pointer is kept.
    RunEventLoopFor(kPastRestKeepMs);
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(ProcessRuns(renderer));
    OpenGallery([&](QDialog* gallery) {
        EXPECT_EQ(gallery, first.data());
        EXPECT_EQ(RendererOf(gallery), renderer) << "no renderer started for the second opening";
        gallery->close();
    });
}

struct RendererEnd {
    const char* name;
    int signal;
};

void PrintTo(const RendererEnd& end, std::ostream* out) { *out << end.name; }

class RendererEndsTest : public GalleryFixture, public ::testing::WithParamInterface<RendererEnd> {};

TEST_P(RendererEndsTest, WhileTheGalleryShowsItClosesWithAMessageKeepsThePuzzleAndOpensAgain) {
    Game().NewPuzzle(BoardPicture(Qt::blue));
    ConfirmSettings({2, false});
    const QImage board = BoardWidget()->grab().toImage();
    BoxAnswerer box;
    qint64 renderer = 0;
    OpenGallery([&](QDialog* gallery) {
        renderer = RendererOf(gallery);
        ASSERT_TRUE(ProcessRuns(renderer));
        box.ArmOnce();
        ASSERT_EQ(kill(pid_t(renderer), GetParam().signal), 0);
        EXPECT_TRUE(WaitUntil([&] { return gallery->isHidden(); }, kRendererEndsMs)) << "the gallery stays open";
    });
    EXPECT_EQ(box.seen, 1);
    EXPECT_EQ(box.text, kBrowserEndedText);
    EXPECT_EQ(box.caption, QStringLiteral("Tilora"));
    EXPECT_TRUE(WaitUntil([&] { return !ProcessRuns(renderer); }, kRendererEndsMs));
    EXPECT_EQ(Pieces(), 100);
    EXPECT_EQ(BoardWidget()->grab().toImage(), board) << "the puzzle changed";

    OpenGallery([&](QDialog* gallery) {
        EXPECT_TRUE(ProcessRuns(RendererOf(gallery)));
        EXPECT_NE(RendererOf(gallery), renderer);
        gallery->close();
    });
}

INSTANTIATE_TEST_SUITE_P(Ends, RendererEndsTest,
                         testing::Values(RendererEnd{"Killed", SIGKILL}, RendererEnd{"Crashed", SIGSEGV}),
                         [](const testing::TestParamInfo<RendererEnd>& info) { return std::string(info.param.name); });

TEST_F(GalleryLifetimeTest, ARendererEndingWhileTheGalleryIsOnlyReadyLetsItGoQuietly) {
    PointAtGallery();
    QPointer<QDialog> prepared = KeptGallery(*window);
    ASSERT_TRUE(WaitUntil([&] { return ProcessRuns(RendererOf(prepared)); }, kBrowserStartMs));
    const qint64 renderer = RendererOf(prepared);
    Leave(Control(QStringLiteral("galleryButton")));
    BoxAnswerer box;
    box.ArmOnce();
    ASSERT_EQ(kill(pid_t(renderer), SIGKILL), 0);
    EXPECT_TRUE(WaitUntil([&] { return prepared.isNull() && !ProcessRuns(renderer); }, kRendererEndsMs));
    RunEventLoopFor(testkit::kQuietMs);
    EXPECT_EQ(box.seen, 0) << "a message nobody asked for: " << box.text.toStdString();
    OpenGallery([](QDialog* gallery) { gallery->close(); });
}

}  // namespace
}  // namespace tilora
