#pragma once
// The internet client on libcurl: one multi handle as the internet handle,
// one easy handle per request as the URL handle. The transfer is driven from
// the calling thread inside OpenUrl, QueryDataAvailable and Read, so a read
// can hand out at most the bytes asked for while the rest waits here.
#include "gallery/DownloadToStream.h"

#include <QByteArray>

#include <curl/curl.h>

namespace tilora {

class CurlInternetClient final : public InternetClient {
public:
    CurlInternetClient();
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

private:
    // Drives the transfer until `ready()` holds or the receive time-out has
    // passed since the last bytes arrived; returns whether `ready()` holds.
    template <typename Ready> bool DriveUntil(Ready ready);
    bool DataReady() const;
    qint64 PendingBytes() const { return m_pending.size() - m_pendingOffset; }
    void ResumeIfDrained();
    void NoteHeaderLine(const QByteArray& line);

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    QByteArray m_agent;
    std::chrono::milliseconds m_receiveTimeout;
    std::chrono::steady_clock::time_point m_lastData;

    QByteArray m_pending;        // received body bytes not yet read
    qint64 m_pendingOffset = 0;  // start of the unread part of m_pending
    bool m_paused = false;       // the transfer waits until reads make room
    bool m_headersDone = false;  // the final response's headers have arrived
    bool m_redirecting = false;  // the current response names a new location
    bool m_finished = false;
    CURLcode m_result = CURLE_OK;
};

}  // namespace tilora
