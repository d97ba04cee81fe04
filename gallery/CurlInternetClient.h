// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The internet client on libcurl: one multi handle as the internet handle,
// one easy handle per request as the URL handle. libcurl's multi interface
// runs on Qt's event loop: libcurl names the sockets to watch (a
// QSocketNotifier each way) and when to call it back (a single-shot QTimer),
// and curl_multi_socket_action is called as they fire. Received bytes wait in
// a buffer for the reads; a full buffer pauses the transfer.
#include "gallery/DownloadToStream.h"
#include "gallery/GalleryConstants.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

#include <curl/curl.h>

class QSocketNotifier;

namespace tilora {

// Hard limits of one request, whatever the server does; reaching any of them
// fails the transfer (tests scale them down).
struct DownloadLimits {
    std::chrono::milliseconds totalTime = gallery::kDownloadTimeLimit;  // from the request on
    qint64 maxBodyBytes = gallery::kMaxPictureBytes;                     // announced or counted
    long lowSpeedBytesPerSecond = gallery::kLowSpeedBytesPerSecond;
    std::chrono::seconds lowSpeedTime = gallery::kLowSpeedTime;
};

// Where the client reads the time for its own limits (the whole download's
// time and the receive time-out): the steady clock, or a test's clock that
// the test moves on itself. libcurl's low-speed check keeps to the real clock.
using TimeSource = std::function<std::chrono::steady_clock::time_point()>;

// Its socket notifiers and timers are its children; once a transfer has
// ended none of them fires for it, and once closed none of them is active.
class CurlInternetClient final : public QObject, public InternetClient {
    Q_OBJECT
public:
    explicit CurlInternetClient(const DownloadLimits& limits = DownloadLimits(),
                                TimeSource now = &std::chrono::steady_clock::now, QObject* parent = nullptr);
    // Closes both handles: a transfer under way ends, and its answer is never given.
    ~CurlInternetClient() override;

    bool Open(const QString& agent) override;
    void OpenUrl(const QString& url, Answer answer) override;
    void SetReceiveTimeout(std::chrono::milliseconds timeout) override;
    void QueryDataAvailable(Answer answer) override;
    bool Read(char* buffer, qint64 size, qint64* count) override;
    void CloseUrl() override;
    void Close() override;

private:
    struct SocketWatch {
        std::unique_ptr<QSocketNotifier> read;
        std::unique_ptr<QSocketNotifier> write;
    };

    // Waits until the awaited state holds or the receive time-out has passed
    // since the last bytes arrived, and answers whether it holds.
    void Await(Answer answer, bool headers);
    bool AwaitedStateHolds() const;
    // After every turn of the transfer: collects its end, applies the time
    // limit, and gives the answer owed when it is due.
    void Settle();
    void ArmWaitTimer();
    void Act(curl_socket_t socket, int events);
    void WatchSocket(curl_socket_t socket, int what);
    void CollectFinishedTransfer();
    void EndTransfer(CURLcode result);
    bool DataReady() const;
    qint64 PendingBytes() const { return m_pending.size() - m_pendingOffset; }
    void ResumeIfDrained();
    bool NoteHeaderLine(const QByteArray& line);
    bool Succeeded() const;

    static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
    static int OnTimer(CURLM* multi, long timeoutMs, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    const DownloadLimits m_limits;
    const TimeSource m_now;
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    bool m_attached = false;  // m_easy is in m_multi: its transfer runs (or waits, paused)
    QByteArray m_agent;
    QUrl m_origin;  // the address asked for; redirects must stay on its server
    std::chrono::milliseconds m_receiveTimeout;
    std::chrono::steady_clock::time_point m_lastData;
    std::chrono::steady_clock::time_point m_deadline;

    std::map<curl_socket_t, SocketWatch> m_sockets;  // the sockets libcurl asked to watch
    QTimer m_curlTimer{this};                        // when libcurl wants to be called back
    QTimer m_waitTimer{this};                        // the receive time-out and the time limit while an answer is owed
    Answer m_answer;                                 // the answer owed, if any
    bool m_awaitingHeaders = false;                  // it answers the opening, not a query

    QByteArray m_pending;        // received body bytes not yet read
    qint64 m_pendingOffset = 0;  // start of the unread part of m_pending
    qint64 m_received = 0;       // body bytes received so far
    QByteArray m_location;       // the current response's Location header
    bool m_paused = false;       // the transfer waits until reads make room
    bool m_headersDone = false;  // the final response's headers have arrived
    bool m_finished = false;
    CURLcode m_result = CURLE_OK;
};

}  // namespace tilora
