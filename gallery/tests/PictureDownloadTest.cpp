// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// A picture download on the event loop: its notice, its result, its cancel,
// and the quiet it leaves behind.
#include "gallery/PictureDownload.h"
#include "gallery/tests/DownloadTestData.h"
#include "gallery/tests/EventLoopWait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <atomic>
#include <thread>

namespace tilora {
namespace {

using namespace std::chrono_literals;
using testkit::HttpReply;
using testkit::HttpRequest;
using testkit::kKiB;
using testkit::kWaitMs;
using testkit::LoopbackHttpServer;
using testkit::Pattern;
using testkit::Picture;
using testkit::RunEventLoopFor;
using testkit::WaitUntil;

// Once ended, nothing of the download watches a socket or runs a timer.
void ExpectIdle(const PictureDownload& download) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(download.findChildren<QSocketNotifier*>().isEmpty()) << "a socket notifier is left";
    for (const QTimer* timer : download.findChildren<QTimer*>()) EXPECT_FALSE(timer->isActive()) << "a timer runs on";
}

// Destroyed while the server holds the picture back, as when the window closes.
TEST(PictureDownloadLoop, CancelEndsAStalledDownloadAtOnceWithoutAResult) {
    LoopbackHttpServer server([](const HttpRequest&) {
        HttpReply reply = Picture(Pattern(4 * kKiB));
        reply.stallAfter = 100;
        return reply;
    });
    bool ended = false;
    auto* download = new PictureDownload(server.Url("/tapetki/wolny.jpg"), nullptr);
    QObject::connect(download, &PictureDownload::ended, [&] { ended = true; });
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().isEmpty(); }, kWaitMs));
    QElapsedTimer clock;
    clock.start();
    delete download;
    // The connection is closed at once, not by the 10-second receive time-out that would end it too.
    EXPECT_TRUE(WaitUntil([&] { return server.HangUps() == 1; }, kWaitMs));
    EXPECT_LT(clock.elapsed(), 10000 / 2);
    RunEventLoopFor(100);
    EXPECT_FALSE(ended);
}

// The server answers once the test listens for the notice, which a quick
// download could otherwise send before anyone hears it.
TEST(PictureDownloadLoop, ReportsTheWholePictureOrAFailureAndThenIdles) {
    std::atomic<bool> gateOpen = false;
    LoopbackHttpServer server([&](const HttpRequest& request) {
        while (!gateOpen) std::this_thread::sleep_for(1ms);
        if (request.path == "/tapetki/a.jpg") return Picture(Pattern(3000));
        return HttpReply{404, "text/html", "<html><body>Nie ma</body></html>", {}, false, -1};
    });
    const struct {
        const char* path;
        bool ok;
        QByteArray picture;
    } cases[] = {{"/tapetki/a.jpg", true, Pattern(3000)}, {"/tapetki/brak.jpg", false, QByteArray()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        gateOpen = false;
        PictureDownload download(server.Url(QString::fromLatin1(c.path)), nullptr);
        int notices = 0;  // the notice arrives through the event loop
        QObject::connect(&download, &PictureDownload::ended, &download, [&] { ++notices; });
        gateOpen = true;
        ASSERT_TRUE(WaitUntil([&] { return notices > 0; }, kWaitMs));
        EXPECT_TRUE(download.Ended());
        EXPECT_EQ(download.Picture().has_value(), c.ok);
        EXPECT_EQ(download.Picture().value_or(QByteArray()), c.picture);
        ExpectIdle(download);
        RunEventLoopFor(100);
        EXPECT_EQ(notices, 1);
    }
}

// A download under way has not ended and has no picture; it ends once the server answers.
TEST(PictureDownloadLoop, EndsOnlyOnceTheServerHasAnswered) {
    std::atomic<bool> gateOpen = false;
    LoopbackHttpServer server([&](const HttpRequest&) {
        while (!gateOpen) std::this_thread::sleep_for(1ms);
        return Picture(Pattern(3000));
    });
    PictureDownload download(server.Url("/tapetki/a.jpg"), nullptr);
    RunEventLoopFor(50);
    EXPECT_FALSE(download.Ended());
    EXPECT_FALSE(download.Picture().has_value());
    gateOpen = true;
    EXPECT_TRUE(WaitUntil([&] { return download.Ended(); }, kWaitMs));
    EXPECT_EQ(download.Picture(), Pattern(3000));
}

// A server that falls silent: the first availability query waits out the
// 10-second receive time-out, each of the four failed queries is followed by
// the download's own pause of a second, then the read fails. Nothing is left
// running after. (The lowest speed, which ends such a download about as
// soon, is switched off here: a limit of 0.)
TEST(PictureDownloadLoop, AStalledDownloadFailsAfterTheReceiveTimeOutAndFourPauses) {
    LoopbackHttpServer server([](const HttpRequest&) {
        HttpReply reply = Picture(Pattern(4 * kKiB));
        reply.stallAfter = 100;
        return reply;
    });
    DownloadLimits limits;
    limits.lowSpeedBytesPerSecond = 0;
    QElapsedTimer clock;
    clock.start();
    PictureDownload download(server.Url("/tapetki/wolny.jpg"), nullptr, limits);
    ASSERT_TRUE(WaitUntil([&] { return download.Ended(); }, 2 * kWaitMs));
    EXPECT_GE(clock.elapsed(), 10000 + 4 * 1000);
    EXPECT_FALSE(download.Picture().has_value());
    ExpectIdle(download);
    EXPECT_TRUE(WaitUntil([&] { return server.HangUps() == 1; }, kWaitMs));
}

}  // namespace
}  // namespace tilora
