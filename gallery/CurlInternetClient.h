// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The internet client on libcurl: one multi handle as the internet handle,
// one easy handle per request as the URL handle. The transfer is driven from
// the calling thread inside OpenUrl, QueryDataAvailable and Read, so a read
// can hand out at most the bytes asked for while the rest waits here.
#include "gallery/DownloadToStream.h"
#include "gallery/GalleryConstants.h"

#include <QByteArray>
#include <QUrl>

#include <atomic>
#include <functional>
#include <mutex>

#include <curl/curl.h>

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

class CurlInternetClient final : public InternetClient {
public:
    explicit CurlInternetClient(const DownloadLimits& limits = DownloadLimits(),
                                TimeSource now = &std::chrono::steady_clock::now);
    ~CurlInternetClient() override;
    CurlInternetClient(const CurlInternetClient&) = delete;
    CurlInternetClient& operator=(const CurlInternetClient&) = delete;

    bool Open(const QString& agent) override;
    bool OpenUrl(const QString& url) override;
    void SetReceiveTimeout(std::chrono::milliseconds timeout) override;
    bool QueryDataAvailable() override;
    bool Read(char* buffer, qint64 size, qint64* count) override;
    void CloseUrl() override;
    void Close() override;

    // May be called from any thread: the transfer under way (and any later
    // one) fails at once, without waiting for the server.
    void Cancel();

private:
    // Drives the transfer until `ready()` holds or the receive time-out has
    // passed since the last bytes arrived; returns whether `ready()` holds.
    template <typename Ready> bool DriveUntil(Ready ready);
    void CollectFinishedTransfer();
    void GiveUp(CURLcode reason);
    bool DataReady() const;
    qint64 PendingBytes() const { return m_pending.size() - m_pendingOffset; }
    void ResumeIfDrained();
    bool NoteHeaderLine(const QByteArray& line);

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    const DownloadLimits m_limits;
    const TimeSource m_now;
    std::mutex m_multiMutex;  // guards m_multi against a Cancel from another thread
    std::atomic<bool> m_cancelled{false};
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    QByteArray m_agent;
    QUrl m_origin;  // the address asked for; redirects must stay on its server
    std::chrono::milliseconds m_receiveTimeout;
    std::chrono::steady_clock::time_point m_lastData;
    std::chrono::steady_clock::time_point m_deadline;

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
