// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The download loop against a scripted client, which answers every call at
// once: its waiting and closing rules.
#include "gallery/DownloadToStream.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tilora {
namespace {

using namespace std::chrono_literals;

// One scripted answer to Read. With ok false the bytes are still copied into the buffer, but the
// count is reported as 0.
struct ScriptedRead {
    bool ok;
    QByteArray bytes;
};

// Plays the client from two scripts and logs every call in order. Each answer is given inside the
// call that asks for it, so the whole download runs nested within DownloadToStream, without an
// event loop.
class ScriptedClient : public InternetClient {
public:
    bool openOk = true;
    bool openUrlOk = true;
    std::deque<bool> queries;  // answers to QueryDataAvailable; false once used up
    // Must hold an entry for each Read the loop makes, including the empty one that ends a body,
    // because Read takes the front without checking.
    std::deque<ScriptedRead> reads;
    std::vector<std::string> calls;

    bool Open(const QString&) override { return Note("Open", openOk); }
    // Note runs before the answer is passed on, so this call is logged ahead of whatever the loop
    // calls next from inside the answer.
    void OpenUrl(const QString&, Answer answer) override { answer(Note("OpenUrl", openUrlOk)); }
    void SetReceiveTimeout(std::chrono::milliseconds timeout) override {
        calls.push_back("SetReceiveTimeout " + std::to_string(timeout.count()));
    }
    void QueryDataAvailable(Answer answer) override {
        // The empty check comes first because front() on an empty deque is undefined; a used-up
        // script therefore answers false.
        const bool available = !queries.empty() && queries.front();
        if (!queries.empty()) queries.pop_front();
        answer(Note("Query", available));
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
    // Logs and answers in one expression: Note("Open", false) records "Open failed" and returns
    // false, while a true answer records the bare name.
    bool Note(const std::string& call, bool answer) {
        calls.push_back(call + (answer ? "" : " failed"));
        return answer;
    }
};

// Notes each pause and resumes at once.
struct Pauses {
    std::vector<std::chrono::milliseconds> taken;
    // The returned pauser holds a pointer to this object, which must outlive the download.
    Pauser Recorder() {
        return [this](std::chrono::milliseconds pause, const std::function<void()>& resume) {
            taken.push_back(pause);
            resume();
        };
    }
};

// The download's end, which the scripted client's answers bring before the call returns.
std::optional<bool> Download(QIODevice& stream, ScriptedClient& client, Pauses& pauses) {
    // Stays empty if the end is never told, and an empty optional equals neither true nor false,
    // so such a download fails the caller's comparison.
    std::optional<bool> whole;
    DownloadToStream("http://x/", stream, client, pauses.Recorder(), [&](bool ended) {
        EXPECT_FALSE(whole.has_value()) << "ended twice";
        whole = ended;
    });
    return whole;
}

TEST(DownloadLoop, FourFailedQueriesPauseASecondEachThenReadAnyway) {
    ScriptedClient client;
    // The four false answers use up the first wait, each followed by a pause, and "abc" is read
    // regardless. The fifth answer, true, belongs to the wait before the empty read.
    client.queries = {false, false, false, false, true};
    client.reads = {{true, "abc"}, {true, ""}};
    Pauses pauses;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);

    EXPECT_EQ(Download(stream, client, pauses), true);

    // The parentheses around the vector keep the macro from splitting its arguments at the commas
    // within the braces.
    EXPECT_EQ(client.calls, (std::vector<std::string>{
                                "Open", "OpenUrl", "SetReceiveTimeout 10000", "Query failed", "Query failed",
                                "Query failed", "Query failed", "Read", "Query", "Read", "CloseUrl", "Close"}));
    EXPECT_EQ(pauses.taken, std::vector<std::chrono::milliseconds>(4, 1000ms));
    EXPECT_EQ(stream.data(), "abc");
}

TEST(DownloadLoop, WaitStopsAtTheFirstSuccessfulQueryAndRestartsBeforeEachRead) {
    ScriptedClient client;
    // Split by read: false, true before "ab"; false, false, true before "cd"; true before the
    // empty read. That makes 1 + 2 + 0 = 3 pauses.
    client.queries = {false, true, false, false, true, true};
    client.reads = {{true, "ab"}, {true, "cd"}, {true, ""}};
    Pauses pauses;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);

    EXPECT_EQ(Download(stream, client, pauses), true);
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
        // Only the tail of the log is compared, so the queries before it don't matter.
        std::vector<std::string> lastCalls;
        // Bytes written before a failure remain in the stream, as "part" does.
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
        // More true answers than any case has reads, so no query fails and no pause is expected.
        client.queries = std::deque<bool>(8, true);
        client.reads = c.reads;
        Pauses pauses;
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        EXPECT_EQ(Download(stream, client, pauses), c.expected);
        // Stops here if the log is too short, since end() minus the size would otherwise point
        // before its beginning.
        ASSERT_GE(client.calls.size(), c.lastCalls.size());
        EXPECT_EQ(std::vector<std::string>(client.calls.end() - c.lastCalls.size(), client.calls.end()), c.lastCalls);
        EXPECT_EQ(stream.data(), c.kept);
        EXPECT_TRUE(pauses.taken.empty());
    }
}

// A stream that refuses the bytes fails the download; its end is told after both handles have closed.
TEST(DownloadLoop, StreamThatRefusesAWriteFailsTheDownloadAfterBothHandlesClose) {
    ScriptedClient client;
    client.queries = {true};
    // One piece is enough: the refused write ends the download before a second Read.
    client.reads = {{true, "data"}};
    Pauses pauses;
    QBuffer stream;
    stream.open(QIODevice::ReadOnly);  // refuses every write

    // Called directly rather than through Download, so that the end is logged in the same list as
    // the closing calls and their order can be compared.
    DownloadToStream("http://x/", stream, client, pauses.Recorder(),
                     [&](bool whole) { client.calls.push_back(whole ? "ended whole" : "ended failed"); });
    ASSERT_GE(client.calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(client.calls.end() - 3, client.calls.end()),
              (std::vector<std::string>{"CloseUrl", "Close", "ended failed"}));
}

}  // namespace
}  // namespace tilora
