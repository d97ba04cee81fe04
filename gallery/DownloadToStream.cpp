// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/DownloadToStream.h"

#include "gallery/GalleryConstants.h"

#include <QIODevice>

#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace tilora {

namespace {

using namespace gallery;

// One download's steps, each taken when the answer it waits for comes. The
// loop is owned by the answer the client or the pauser owes it. An answer
// given at once, inside the call, is taken by the loop in Run rather than by
// a nested call, so that reading a long body from the client's buffer does
// not deepen the stack.
class DownloadLoop : public std::enable_shared_from_this<DownloadLoop> {
public:
    DownloadLoop(QIODevice& stream, InternetClient& client, Pauser pause, DownloadEnded ended)
        : m_stream(stream), m_client(client), m_pause(std::move(pause)), m_ended(std::move(ended)) {}

    void Start(const QString& url) {
        if (!m_client.Open(kAgent)) return m_ended(false);
        Run([&] { Await(Awaited::Opening, [&](InternetClient::Answer answer) { m_client.OpenUrl(url, std::move(answer)); }); });
    }

private:
    enum class Awaited { Opening, Query, Pause };

    // Takes a step, then every answer that comes meanwhile, until the loop
    // waits for one that is still to come.
    template <typename Step> void Run(Step step) {
        const auto keep = shared_from_this();  // the answer that called may hold the last reference
        m_running = true;
        step();
        while (const std::optional<bool> answer = std::exchange(m_answer, std::nullopt)) Take(*answer);
        m_running = false;
    }

    template <typename Ask> void Await(Awaited awaited, Ask ask) {
        m_awaited = awaited;
        ask([self = shared_from_this()](bool answer) {
            self->m_answer = answer;
            if (!self->m_running) self->Run([] {});
        });
    }

    void Take(bool answer) {
        switch (m_awaited) {
        case Awaited::Opening:
            if (!answer) {  // the client has closed the URL handle
                m_client.Close();
                return m_ended(false);
            }
            m_client.SetReceiveTimeout(kReceiveTimeout);
            return AskForData();
        case Awaited::Query:
            if (answer) return ReadAndAppend();
            ++m_failedQueries;
            return Await(Awaited::Pause, [&](InternetClient::Answer resume) {
                m_pause(kQueryPause, [resume = std::move(resume)] { resume(true); });
            });
        case Awaited::Pause:
            // After the last allowed query the read is attempted anyway and decides.
            if (m_failedQueries < kMaxQueriesPerRead) return AskForData();
            return ReadAndAppend();
        }
    }

    void AskForData() {
        Await(Awaited::Query, [&](InternetClient::Answer answer) { m_client.QueryDataAvailable(std::move(answer)); });
    }

    void ReadAndAppend() {
        m_failedQueries = 0;
        char buffer[kReadSize];
        qint64 count = 0;
        if (!m_client.Read(buffer, kReadSize, &count)) return CloseAndEnd(false);
        if (count == 0) return CloseAndEnd(true);  // the body has ended
        if (!Append(buffer, count)) return CloseAndEnd(false);
        AskForData();
    }

    // False when the stream refuses the bytes (a device that cannot be
    // written, no memory left for them).
    bool Append(const char* bytes, qint64 count) {
        try {
            return m_stream.write(bytes, count) == count;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    void CloseAndEnd(bool whole) {
        m_client.CloseUrl();
        m_client.Close();
        m_ended(whole);
    }

    QIODevice& m_stream;
    InternetClient& m_client;
    const Pauser m_pause;
    const DownloadEnded m_ended;
    Awaited m_awaited = Awaited::Opening;
    int m_failedQueries = 0;       // failed availability queries before the coming read
    std::optional<bool> m_answer;  // an answer that came and is still to be taken
    bool m_running = false;        // Run is taking answers
};

}  // namespace

void DownloadToStream(const QString& url, QIODevice& stream, InternetClient& client, Pauser pause,
                      DownloadEnded ended) {
    std::make_shared<DownloadLoop>(stream, client, std::move(pause), std::move(ended))->Start(url);
}

}  // namespace tilora
