// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// A picture download on its worker thread: its notice, its result and its cancel.
#include "gallery/PictureDownload.h"
#include "gallery/tests/DownloadTestData.h"
#include "gallery/tests/EventLoopWait.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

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
using testkit::WaitUntil;

// A download on its worker thread, cancelled while the server holds it.
TEST(PictureDownloadThread, CancelEndsAStalledDownloadAtOnceWithoutAResult) {
    LoopbackHttpServer server([](const HttpRequest&) {
        HttpReply reply = Picture(Pattern(4 * kKiB));
        reply.stallAfter = 100;
        return reply;
    });
    std::atomic<bool> ended = false;
    auto* download = new PictureDownload(server.Url("/tapetki/wolny.jpg"), nullptr);
    QObject::connect(download, &PictureDownload::ended, [&] { ended = true; });
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().isEmpty(); }, kWaitMs));
    QElapsedTimer clock;
    clock.start();
    delete download;
    // Ended by the cancel, not by the 10-second receive time-out that would end it too.
    EXPECT_LT(clock.elapsed(), 10000 / 2);
    EXPECT_FALSE(ended);
}

// The server answers once the test listens for the notice, which a quick
// download could otherwise send before anyone hears it.
TEST(PictureDownloadThread, ReportsTheWholePictureOrAFailure) {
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
        bool noticed = false;  // the notice arrives through the event loop
        QObject::connect(&download, &PictureDownload::ended, &download, [&] { noticed = true; });
        gateOpen = true;
        ASSERT_TRUE(WaitUntil([&] { return noticed; }, kWaitMs));
        EXPECT_TRUE(download.Ended());
        EXPECT_EQ(download.Picture().has_value(), c.ok);
        EXPECT_EQ(download.Picture().value_or(QByteArray()), c.picture);
    }
}

// A waiter learns of the end at once, and of a download still under way after its time.
TEST(PictureDownloadThread, WaitForEndReturnsWhenTheDownloadEndsOrTheWaitIsOver) {
    std::atomic<bool> gateOpen = false;
    LoopbackHttpServer server([&](const HttpRequest&) {
        while (!gateOpen) std::this_thread::sleep_for(1ms);
        return Picture(Pattern(3000));
    });
    PictureDownload download(server.Url("/tapetki/a.jpg"), nullptr);
    EXPECT_FALSE(download.WaitForEnd(50ms));
    EXPECT_FALSE(download.Ended());
    EXPECT_FALSE(download.Picture().has_value());
    gateOpen = true;
    EXPECT_TRUE(download.WaitForEnd(std::chrono::milliseconds(kWaitMs)));
    EXPECT_EQ(download.Picture(), Pattern(3000));
}


}  // namespace
}  // namespace tilora
