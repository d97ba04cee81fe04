// The download loop against a scripted client (waiting and closing rules),
// the libcurl client against real servers on loopback (also hostile ones that
// would hold a download for ever, flood memory or send it elsewhere), and a
// download on its worker thread.
#include "gallery/CurlInternetClient.h"
#include "gallery/DownloadToStream.h"
#include "gallery/PictureDownload.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/LoopbackHttpServer.h"

#include "common/TiloraError.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>

#include <atomic>
#include <deque>
#include <optional>
#include <thread>

namespace tilora {
namespace {

using namespace std::chrono_literals;
using testing::HttpReply;
using testing::HttpRequest;
using testing::LoopbackHttpServer;
using testing::WaitUntil;

constexpr qint64 kKiB = 1024;
constexpr int kWaitMs = 15000;

QByteArray Pattern(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// --- scripted client -------------------------------------------------------

struct ScriptedRead {
    bool ok;
    QByteArray bytes;
};

class ScriptedClient : public InternetClient {
public:
    bool openOk = true;
    bool openUrlOk = true;
    std::deque<bool> queries;  // answers to QueryDataAvailable; false once used up
    std::deque<ScriptedRead> reads;
    std::vector<std::string> calls;

    bool Open(const QString&) override { return Note("Open", openOk); }
    bool OpenUrl(const QString&) override { return Note("OpenUrl", openUrlOk); }
    void SetReceiveTimeout(std::chrono::milliseconds timeout) override {
        calls.push_back("SetReceiveTimeout " + std::to_string(timeout.count()));
    }
    bool QueryDataAvailable() override {
        const bool answer = !queries.empty() && queries.front();
        if (!queries.empty()) queries.pop_front();
        return Note("Query", answer);
    }
    bool Read(char* buffer, qint64 size, qint64* count) override {
        const ScriptedRead read = reads.front();
        reads.pop_front();
        EXPECT_LE(read.bytes.size(), size);
        std::copy(read.bytes.begin(), read.bytes.end(), buffer);
        *count = read.ok ? read.bytes.size() : 0;
        return Note("Read", read.ok);
    }
    void CloseUrl() override { calls.push_back("CloseUrl"); }
    void Close() override { calls.push_back("Close"); }

private:
    bool Note(const std::string& call, bool answer) {
        calls.push_back(call + (answer ? "" : " failed"));
        return answer;
    }
};

struct Pauses {
    std::vector<std::chrono::milliseconds> taken;
    Sleeper Recorder() {
        return [this](std::chrono::milliseconds pause) { taken.push_back(pause); };
    }
};

TEST(DownloadLoop, FourFailedQueriesPauseASecondEachThenReadAnyway) {
    ScriptedClient client;
    client.queries = {false, false, false, false, true};
    client.reads = {{true, "abc"}, {true, ""}};
    Pauses pauses;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);

    EXPECT_TRUE(DownloadToStream("http://x/", stream, client, pauses.Recorder()));

    EXPECT_EQ(client.calls, (std::vector<std::string>{
                                "Open", "OpenUrl", "SetReceiveTimeout 10000", "Query failed", "Query failed",
                                "Query failed", "Query failed", "Read", "Query", "Read", "CloseUrl", "Close"}));
    EXPECT_EQ(pauses.taken, std::vector<std::chrono::milliseconds>(4, 1000ms));
    EXPECT_EQ(stream.data(), "abc");
}

TEST(DownloadLoop, WaitStopsAtTheFirstSuccessfulQueryAndRestartsBeforeEachRead) {
    ScriptedClient client;
    client.queries = {false, true, false, false, true, true};
    client.reads = {{true, "ab"}, {true, "cd"}, {true, ""}};
    Pauses pauses;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);

    EXPECT_TRUE(DownloadToStream("http://x/", stream, client, pauses.Recorder()));
    EXPECT_EQ(pauses.taken.size(), 3u);
    EXPECT_EQ(stream.data(), "abcd");
}

// Every way out closes what was opened: the URL handle first, then the internet handle.
TEST(DownloadLoop, ClosesUrlThenInternetOnEveryPath) {
    struct Case {
        const char* name;
        bool openOk, openUrlOk;
        std::deque<ScriptedRead> reads;
        bool expected;
        std::vector<std::string> lastCalls;
        QByteArray kept;
    };
    const std::vector<Case> cases = {
        {"no internet handle", false, true, {}, false, {"Open failed"}, ""},
        {"url cannot be opened", true, false, {}, false, {"OpenUrl failed", "Close"}, ""},
        {"read fails midway", true, true, {{true, "part"}, {false, ""}}, false, {"Read failed", "CloseUrl", "Close"}, "part"},
        {"body ends", true, true, {{true, "all"}, {true, ""}}, true, {"Read", "CloseUrl", "Close"}, "all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedClient client;
        client.openOk = c.openOk;
        client.openUrlOk = c.openUrlOk;
        client.queries = std::deque<bool>(8, true);
        client.reads = c.reads;
        Pauses pauses;
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        EXPECT_EQ(DownloadToStream("http://x/", stream, client, pauses.Recorder()), c.expected);
        ASSERT_GE(client.calls.size(), c.lastCalls.size());
        EXPECT_EQ(std::vector<std::string>(client.calls.end() - c.lastCalls.size(), client.calls.end()), c.lastCalls);
        EXPECT_EQ(stream.data(), c.kept);
        EXPECT_TRUE(pauses.taken.empty());
    }
}

TEST(DownloadLoop, StreamErrorReachesCallerAfterBothHandlesClose) {
    ScriptedClient client;
    client.queries = {true};
    client.reads = {{true, "data"}};
    Pauses pauses;
    QBuffer stream;
    stream.open(QIODevice::ReadOnly);  // refuses every write

    EXPECT_THROW(DownloadToStream("http://x/", stream, client, pauses.Recorder()), TiloraError);
    EXPECT_EQ(client.calls.back(), "Close");
    EXPECT_EQ(client.calls[client.calls.size() - 2], "CloseUrl");
}

// --- the libcurl client against a real server ------------------------------

// Forwards to the real client and notes what the loop asked of it.
class RecordingClient : public InternetClient {
public:
    explicit RecordingClient(const DownloadLimits& limits = DownloadLimits()) : real(limits) {}
    CurlInternetClient real;
    std::vector<std::string> calls;
    std::vector<qint64> readCounts;

    bool Open(const QString& agent) override { return Note("Open", real.Open(agent)); }
    bool OpenUrl(const QString& url) override { return Note("OpenUrl", real.OpenUrl(url)); }
    void SetReceiveTimeout(std::chrono::milliseconds timeout) override { real.SetReceiveTimeout(timeout); }
    bool QueryDataAvailable() override { return real.QueryDataAvailable(); }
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

const Sleeper kNoPause = [](std::chrono::milliseconds) {};

HttpReply Routes(const HttpRequest& request) {
    const QByteArray& path = request.path;
    if (path == "/empty.jpg") return {200, "image/jpeg", "", {}, false, -1};
    if (path == "/1024.jpg") return {200, "image/jpeg", Pattern(1024), {}, false, -1};
    if (path == "/2500.jpg") return {200, "image/jpeg", Pattern(2500), {}, false, -1};
    if (path == "/chunked.jpg") return {200, "image/jpeg", Pattern(2500), {}, true, -1};
    if (path == "/moved.jpg") return {302, "text/html", "moved", {{"Location", "/2500.jpg"}}, false, -1};
    if (path == "/to-file.jpg") return {302, "text/html", "moved", {{"Location", "file:///etc/hostname"}}, false, -1};
    if (path == "/silent.jpg") return {200, "image/jpeg", Pattern(3000), {}, false, 1500};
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
        EXPECT_TRUE(DownloadToStream(server.Url(c.path), stream, client, kNoPause));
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
    const struct {
        const char* name;
        QString url;
    } cases[] = {
        {"connection refused", QStringLiteral("http://127.0.0.1:%1/2500.jpg").arg(LoopbackHttpServer::UnusedPort())},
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
        EXPECT_FALSE(DownloadToStream(c.url, stream, client, kNoPause));
        EXPECT_TRUE(stream.data().isEmpty());
        EXPECT_EQ(client.calls, (std::vector<std::string>{"Open", "OpenUrl failed", "Close"}));
    }
}

TEST(CurlDownload, BodyThatFallsSilentFailsAfterTheReceiveTimeoutKeepingThePart) {
    LoopbackHttpServer server(Routes);
    RecordingClient client;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    EXPECT_FALSE(DownloadToStream(server.Url("/silent.jpg"), stream, client, kNoPause));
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

HttpReply Picture(const QByteArray& body) { return {200, "image/jpeg", body, {}, false, -1}; }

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
        EXPECT_EQ(DownloadToStream(server.Url(c.path), stream, client, kNoPause), c.whole);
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
        EXPECT_EQ(DownloadToStream(url, stream, client, kNoPause), c.followed);
        EXPECT_EQ(client.calls, c.followed ? kOpenedAndClosed : kRefusedAtTheRequest);
        EXPECT_EQ(stream.data(), c.followed ? Pattern(2500) : QByteArray());
    }
    EXPECT_TRUE(elsewhere.Requests().isEmpty());
    for (const HttpRequest& request : server.Requests())
        EXPECT_FALSE(request.head.toLower().contains("\r\nhost: localhost")) << request.head.constData();
}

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
    // Ended by the cancel, not by the receive time-out that would end it too.
    EXPECT_LT(clock.elapsed(), gallery::kReceiveTimeout.count() / 2);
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
