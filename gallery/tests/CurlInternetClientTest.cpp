// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The libcurl client under the download loop, against real servers on
// loopback, also hostile ones that would hold a download for ever, flood
// memory or send it elsewhere.
#include "gallery/CurlInternetClient.h"
#include "gallery/DownloadToStream.h"
#include "gallery/tests/DownloadTestData.h"
#include "gallery/tests/EventLoopWait.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace tilora {
namespace {

using namespace std::chrono_literals;
using testkit::HttpReply;
using testkit::HttpRequest;
using testkit::kKiB;
using testkit::LoopbackHttpServer;
using testkit::Pattern;
using testkit::Picture;
using testkit::WaitUntil;

// Forwards to the real client and notes what the loop asked of it.
class RecordingClient : public InternetClient {
public:
    explicit RecordingClient(const DownloadLimits& limits = DownloadLimits()) : real(limits) {}
    CurlInternetClient real;
    std::vector<std::string> calls;
    std::vector<qint64> readCounts;

    bool Open(const QString& agent) override { return Note("Open", real.Open(agent)); }
    void OpenUrl(const QString& url, Answer answer) override {
        real.OpenUrl(url, [this, answer = std::move(answer)](bool opened) { answer(Note("OpenUrl", opened)); });
    }
    void SetReceiveTimeout(std::chrono::milliseconds timeout) override { real.SetReceiveTimeout(timeout); }
    void QueryDataAvailable(Answer answer) override { real.QueryDataAvailable(std::move(answer)); }
    bool Read(char* buffer, qint64 size, qint64* count) override {
        const bool ok = real.Read(buffer, size, count);
        if (ok) readCounts.push_back(*count);
        return ok;
    }
    void CloseUrl() override { Note("CloseUrl", true), real.CloseUrl(); }
    void Close() override { Note("Close", true), real.Close(); }

private:
    bool Note(const std::string& call, bool answer) {
        calls.push_back(call + (answer ? "" : " failed"));
        return answer;
    }
};

const Pauser kNoPause = [](std::chrono::milliseconds, const std::function<void()>& resume) { resume(); };

// Idle means idle: once a download has ended, the client watches no socket
// and runs no timer (the notifiers it dropped are freed by the event loop).
void ExpectIdle(const CurlInternetClient& client) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(client.findChildren<QSocketNotifier*>().isEmpty()) << "a socket notifier is left";
    for (const QTimer* timer : client.findChildren<QTimer*>()) EXPECT_FALSE(timer->isActive()) << "a timer runs on";
}

// Runs the download on the event loop until it ends; whether the body came whole.
bool Fetch(const QString& url, QIODevice& stream, InternetClient& client, const CurlInternetClient& real) {
    std::optional<bool> whole;
    DownloadToStream(url, stream, client, kNoPause, [&](bool ended) {
        EXPECT_FALSE(whole.has_value()) << "ended twice";
        whole = ended;
    });
    EXPECT_TRUE(WaitUntil([&] { return whole.has_value(); }, testkit::kWaitMs)) << "the download never ended";
    ExpectIdle(real);
    return whole.value_or(false);
}
bool Fetch(const QString& url, QIODevice& stream, RecordingClient& client) {
    return Fetch(url, stream, client, client.real);
}
bool Fetch(const QString& url, QIODevice& stream, CurlInternetClient& client) {
    return Fetch(url, stream, client, client);
}

// The limits a family's game keeps, as promised: a picture of at most 64 MiB,
// a whole download within 30 seconds, a read waiting at most 10 seconds, and
// no stretch of 10 seconds below 300 bytes a second.
constexpr qint64 kPromisedPictureBytes = 64LL * 1024 * 1024;
constexpr auto kPromisedDownloadTime = 30000ms;
constexpr auto kPromisedReceiveTimeout = 10000ms;
constexpr long kPromisedLowestSpeed = 300;
constexpr auto kPromisedLowSpeedWindow = 10s;

HttpReply Routes(const HttpRequest& request) {
    const QByteArray& path = request.path;
    if (path == "/empty.jpg") return {200, "image/jpeg", "", {}, false, -1};
    if (path == "/1024.jpg") return {200, "image/jpeg", Pattern(1024), {}, false, -1};
    if (path == "/2500.jpg") return {200, "image/jpeg", Pattern(2500), {}, false, -1};
    if (path == "/chunked.jpg") return {200, "image/jpeg", Pattern(2500), {}, true, -1};
    if (path == "/moved.jpg") return {302, "text/html", "moved", {{"Location", "/2500.jpg"}}, false, -1};
    if (path == "/to-file.jpg") return {302, "text/html", "moved", {{"Location", "file:///etc/hostname"}}, false, -1};
    if (path == "/silent.jpg") return {200, "image/jpeg", Pattern(3000), {}, false, 1500};
    if (path == "/cut.jpg") {  // announces 3000 bytes, sends half of them and closes the connection
        HttpReply reply = Picture(Pattern(1500));
        reply.announcedLength = 3000;
        return reply;
    }
    return {404, "text/html", "<html><body>Nie ma takiej strony</body></html>", {}, false, -1};
}

TEST(CurlDownload, WholeBodiesArriveInOrderInReadsOfAtMost1024Bytes) {
    LoopbackHttpServer server(Routes);
    const struct {
        const char* path;
        qint64 size;
    } cases[] = {{"/empty.jpg", 0}, {"/1024.jpg", 1024}, {"/2500.jpg", 2500}, {"/chunked.jpg", 2500},
                 {"/moved.jpg", 2500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RecordingClient client;
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        EXPECT_TRUE(Fetch(server.Url(c.path), stream, client));
        EXPECT_EQ(stream.data(), Pattern(c.size));
        ASSERT_FALSE(client.readCounts.empty());
        EXPECT_EQ(client.readCounts.back(), 0);  // the end of the body
        for (qint64 count : client.readCounts) EXPECT_LE(count, 1024);
        EXPECT_EQ(client.calls, (std::vector<std::string>{"Open", "OpenUrl", "CloseUrl", "Close"}));
    }
    for (const HttpRequest& request : server.Requests()) {
        EXPECT_TRUE(request.head.contains("\r\nUser-Agent: Tilora\r\n")) << request.head.constData();
    }
}

TEST(CurlDownload, AddressesThatCannotBeFetchedFailWithNothingStored) {
    LoopbackHttpServer server(Routes);
    const testkit::RefusingPort refusing;
    const struct {
        const char* name;
        QString url;
    } cases[] = {
        {"connection refused", QStringLiteral("http://127.0.0.1:%1/2500.jpg").arg(refusing.Port())},
        {"host name that does not resolve", QStringLiteral("http://tilora-gallery.invalid/tapetki/a.jpg")},
        {"error status with an error page", server.Url("/missing.jpg")},
        {"redirect to a local file", server.Url("/to-file.jpg")},
        {"local file address", QStringLiteral("file:///etc/hostname")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingClient client;
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        EXPECT_FALSE(Fetch(c.url, stream, client));
        EXPECT_TRUE(stream.data().isEmpty());
        EXPECT_EQ(client.calls, (std::vector<std::string>{"Open", "OpenUrl failed", "Close"}));
    }
}

TEST(CurlDownload, BodyThatFallsSilentFailsAfterTheReceiveTimeoutKeepingThePart) {
    LoopbackHttpServer server(Routes);
    RecordingClient client;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    EXPECT_FALSE(Fetch(server.Url("/silent.jpg"), stream, client));
    EXPECT_EQ(stream.data(), Pattern(1500));
    EXPECT_EQ(client.calls, (std::vector<std::string>{"Open", "OpenUrl", "CloseUrl", "Close"}));
}

// A connection the server closes before the announced end fails at once,
// not at the receive time-out, keeping the part that came.
TEST(CurlDownload, ConnectionClosedBeforeTheEndFailsAtOnceKeepingThePart) {
    LoopbackHttpServer server(Routes);
    RecordingClient client;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Fetch(server.Url("/cut.jpg"), stream, client));
    EXPECT_LT(clock.elapsed(), 10000 / 2);  // half the 10-second receive time-out
    EXPECT_EQ(stream.data(), Pattern(1500));
    EXPECT_EQ(client.calls, (std::vector<std::string>{"Open", "OpenUrl", "CloseUrl", "Close"}));
}

// The limits scaled down so that each one is reached within about a second.
DownloadLimits ScaledLimits() {
    DownloadLimits limits;
    limits.totalTime = 1500ms;
    limits.maxBodyBytes = 256 * kKiB;
    limits.lowSpeedTime = 1s;
    return limits;
}

HttpReply LimitRoutes(const HttpRequest& request) {
    const QByteArray& path = request.path;
    HttpReply reply = Picture(Pattern(4 * kKiB));
    if (path == "/drip.jpg") {  // one byte every 200 ms: far below the lowest speed allowed
        reply.dripBytes = 1;
        reply.dripIntervalMs = 200;
    } else if (path == "/endless.jpg") {  // as fast as loopback goes, never ending
        reply.endless = true;
    } else if (path == "/steady.jpg") {  // well above the lowest speed, never ending
        reply.endless = true;
        reply.dripBytes = 4 * kKiB;
        reply.dripIntervalMs = 20;
    } else if (path == "/announced-huge.jpg") {  // announces more than allowed, then sends slowly
        reply.announcedLength = 256 * kKiB + 1;
        reply.dripBytes = 1;
        reply.dripIntervalMs = 200;
    } else if (path == "/at-limit.jpg") {
        reply = Picture(Pattern(256 * kKiB));
    } else if (path == "/at-limit-chunked.jpg") {
        reply = Picture(Pattern(256 * kKiB));
        reply.chunked = true;
    } else if (path == "/past-limit-chunked.jpg") {  // no length announced: only counting finds it
        reply = Picture(Pattern(256 * kKiB + 1));
        reply.chunked = true;
    }
    return reply;
}

const std::vector<std::string> kRefusedAtTheRequest = {"Open", "OpenUrl failed", "Close"};
// The request was answered and both handles were closed, whether the body arrived or not.
const std::vector<std::string> kOpenedAndClosed = {"Open", "OpenUrl", "CloseUrl", "Close"};

TEST(DownloadLimits, EachHardLimitFailsTheDownload) {
    LoopbackHttpServer server(LimitRoutes);
    const struct {
        const char* path;
        bool whole;
        std::vector<std::string> calls;
    } cases[] = {
        {"/drip.jpg", false, kOpenedAndClosed},            // too slow for too long
        {"/endless.jpg", false, {}},                       // counted past the size limit
        {"/steady.jpg", false, kOpenedAndClosed},          // past the whole download's time
        {"/announced-huge.jpg", false, kRefusedAtTheRequest},  // refused as soon as announced
        {"/past-limit-chunked.jpg", false, {}},
        {"/at-limit.jpg", true, kOpenedAndClosed},          // exactly the limit is allowed
        {"/at-limit-chunked.jpg", true, kOpenedAndClosed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RecordingClient client(ScaledLimits());
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        EXPECT_EQ(Fetch(server.Url(c.path), stream, client), c.whole);
        // A body counted past the limit may be refused while the request is
        // still being answered or during the reads: either way it fails.
        if (!c.calls.empty()) {
            EXPECT_EQ(client.calls, c.calls);
        }
        EXPECT_EQ(client.calls.back(), "Close");
        EXPECT_LE(stream.size(), ScaledLimits().maxBodyBytes);
        if (c.whole) {
            EXPECT_EQ(stream.data(), Pattern(256 * kKiB));
        }
    }
}

// The client's answer to one call, once the event loop has brought it.
template <typename Call> std::optional<bool> Answered(Call call) {
    std::optional<bool> answer;
    call([&](bool given) { answer = given; });
    EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }, testkit::kWaitMs)) << "no answer";
    return answer;
}

// The real size limit at its edge, judged from the announced length alone:
// the server announces a body of that size, sends its first kibibyte and
// falls silent, so no limit's worth of bytes is ever sent.
TEST(DownloadLimits, TheRealSizeLimitHoldsAtItsEdgeWhenAnnounced) {
    LoopbackHttpServer server([](const HttpRequest& request) {
        HttpReply reply = Picture(Pattern(kKiB));
        reply.announcedLength = request.path.mid(1).toLongLong();
        reply.stallAfter = kKiB;
        return reply;
    });
    const struct {
        qint64 announced;
        bool answered;
    } cases[] = {
        {kPromisedPictureBytes, true},
        {kPromisedPictureBytes + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.announced);
        CurlInternetClient client;  // the product's own limits
        ASSERT_TRUE(client.Open(gallery::kAgent));
        EXPECT_EQ(Answered([&](auto answer) { client.OpenUrl(server.Url("/" + QString::number(c.announced)), answer); }),
                  c.answered);
        if (c.answered) {  // and the body's first bytes are handed out
            ASSERT_EQ(Answered([&](auto answer) { client.QueryDataAvailable(answer); }), true);
            QByteArray first(kKiB, '\0');
            qint64 count = 0;
            EXPECT_TRUE(client.Read(first.data(), kKiB, &count));
            EXPECT_GT(count, 0);
            EXPECT_EQ(first.left(count), Pattern(count));
        }
        client.CloseUrl();
        client.Close();
        ExpectIdle(client);
    }
}

// The real size limit at its edge, counted: a body that announces no length
// is taken whole at exactly 64 MiB and given up one byte past it.
TEST(DownloadLimits, TheRealSizeLimitHoldsAtItsEdgeWhenCounted) {
    const QByteArray atTheLimit = Pattern(kPromisedPictureBytes + 1).chopped(1);
    LoopbackHttpServer server([&](const HttpRequest& request) {
        HttpReply reply = Picture(request.path == "/past.jpg" ? atTheLimit + 'x' : atTheLimit);
        reply.chunked = true;
        return reply;
    });
    for (const char* path : {"/at.jpg", "/past.jpg"}) {
        SCOPED_TRACE(path);
        const bool whole = QByteArray(path) == "/at.jpg";
        RecordingClient client;  // the product's own limits
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        EXPECT_EQ(Fetch(server.Url(path), stream, client), whole);
        EXPECT_LE(stream.size(), kPromisedPictureBytes);
        if (whole) {
            EXPECT_TRUE(stream.data() == atTheLimit) << "the body arrived whole and in order";
        }
    }
}

// The whole download's real time limit at its edge, on a clock of the test's
// that stands still except where the server moves it on, before each piece of
// the body, to an equal share of the time at which the last piece comes. So
// the limit is reached without waiting for it, and to the millisecond. Each
// share stays under the receive time-out, which reads the same clock.
TEST(DownloadLimits, TheRealTimeLimitHoldsAtItsEdge) {
    constexpr int kPieces = 5;
    static_assert(kPromisedDownloadTime / kPieces < kPromisedReceiveTimeout);
    const struct {
        const char* name;
        std::chrono::milliseconds lastPieceAt;
        bool whole;
    } cases[] = {
        {"last piece a millisecond before the limit", kPromisedDownloadTime - 1ms, true},
        {"last piece at the limit", kPromisedDownloadTime, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        std::atomic<qint64> passedMs{0};
        std::atomic<int> piecesSent{0};
        LoopbackHttpServer server([&](const HttpRequest&) {
            HttpReply reply = Picture(Pattern(kPieces * kKiB));
            reply.dripBytes = kKiB;
            reply.dripIntervalMs = 50;  // time for the client to look at the clock before the piece
            reply.beforeEachPiece = [&] { passedMs = c.lastPieceAt.count() * ++piecesSent / kPieces; };
            return reply;
        });
        CurlInternetClient client(DownloadLimits(), [&] { return start + std::chrono::milliseconds(passedMs.load()); });
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        EXPECT_EQ(Fetch(server.Url("/timed.jpg"), stream, client), c.whole);
        EXPECT_EQ(piecesSent, kPieces);
        // A download given up keeps the pieces that came in time.
        EXPECT_EQ(stream.data(), Pattern(c.whole ? kPieces * kKiB : std::min(stream.size(), (kPieces - 1) * kKiB)));
    }
}

// libcurl measures the speed on the real clock, so the lowest speed is tried
// at its real rate over a window scaled down to two seconds (libcurl updates
// its measure once a second, so a window of one could end on a stale one): a
// body that drips at twice that rate for four seconds arrives whole, one at
// half of it is given up.
TEST(DownloadLimits, TheRealLowestSpeedHoldsOverAScaledWindow) {
    constexpr int kIntervalMs = 100;
    constexpr int kPiecesPerSecond = 1000 / kIntervalMs;
    constexpr int kSeconds = 4;
    const struct {
        const char* name;
        long bytesPerSecond;
        bool whole;
    } cases[] = {
        {"twice the lowest speed", 2 * kPromisedLowestSpeed, true},
        {"half the lowest speed", kPromisedLowestSpeed / 2, false},
    };
    // The window libcurl measures over is the one scaled down here.
    ASSERT_EQ(DownloadLimits().lowSpeedTime, kPromisedLowSpeedWindow);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 size = kSeconds * c.bytesPerSecond;
        LoopbackHttpServer server([&](const HttpRequest&) {
            HttpReply reply = Picture(Pattern(size));
            reply.dripBytes = c.bytesPerSecond / kPiecesPerSecond;
            reply.dripIntervalMs = kIntervalMs;
            return reply;
        });
        DownloadLimits limits;  // the real rate
        limits.lowSpeedTime = 2s;
        CurlInternetClient client(limits);
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        EXPECT_EQ(Fetch(server.Url("/drip.jpg"), stream, client), c.whole);
        EXPECT_EQ(stream.data(), Pattern(c.whole ? size : stream.size()));
    }
}

// Redirects are followed only on the server that was asked, or to https on
// the same host; nothing is requested from anywhere else.
TEST(DownloadRedirects, FollowedOnlyOnTheSameServer) {
    LoopbackHttpServer elsewhere([](const HttpRequest&) { return Picture(Pattern(2500)); });
    LoopbackHttpServer server([&](const HttpRequest& request) {
        const QByteArray target = QByteArray::fromPercentEncoding(request.path.mid(request.path.indexOf('=') + 1));
        if (request.path.startsWith("/go?to=")) return HttpReply{302, "text/html", "moved", {{"Location", target}}, false, -1};
        return Picture(Pattern(2500));
    });
    const QByteArray port = QByteArray::number(server.Port());
    const QByteArray otherPort = QByteArray::number(elsewhere.Port());
    const struct {
        const char* name;
        QByteArray location;
        bool followed;
    } cases[] = {
        {"same server, relative", "/tapetki/a.jpg", true},
        {"same server, absolute", "http://127.0.0.1:" + port + "/tapetki/a.jpg", true},
        {"another host name for the same server", "http://localhost:" + port + "/tapetki/a.jpg", false},
        {"the same host on another port", "http://127.0.0.1:" + otherPort + "/tapetki/a.jpg", false},
        {"a chain that leaves the server", "/go?to=" + QByteArray("http://localhost:" + port + "/a.jpg").toPercentEncoding(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingClient client;
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        const QString url = server.Url("/go?to=" + QString::fromLatin1(c.location.toPercentEncoding()));
        EXPECT_EQ(Fetch(url, stream, client), c.followed);
        EXPECT_EQ(client.calls, c.followed ? kOpenedAndClosed : kRefusedAtTheRequest);
        EXPECT_EQ(stream.data(), c.followed ? Pattern(2500) : QByteArray());
    }
    EXPECT_TRUE(elsewhere.Requests().isEmpty());
    for (const HttpRequest& request : server.Requests())
        EXPECT_FALSE(request.head.toLower().contains("\r\nhost: localhost")) << request.head.constData();
}


}  // namespace
}  // namespace tilora
