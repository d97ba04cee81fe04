// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/CurlInternetClient.h"

#include "gallery/GalleryRules.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tilora {

namespace {

using namespace gallery;
using Clock = std::chrono::steady_clock;

constexpr int kHttpSuccessFirst = 200;
constexpr int kHttpSuccessLast = 299;
constexpr int kHttpRedirectFirst = 300;
constexpr int kHttpRedirectLast = 399;
const QByteArray kLocationHeader = "location:";

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(const QByteArray& text, const QByteArray& prefix) {
    return text.left(prefix.size()).toLower() == prefix;
}

}  // namespace

CurlInternetClient::CurlInternetClient(const DownloadLimits& limits, TimeSource now)
    : m_limits(limits), m_now(std::move(now)), m_receiveTimeout(kReceiveTimeout) {
    InitialiseCurlOnce();
}

CurlInternetClient::~CurlInternetClient() {
    CloseUrl();
    Close();
}

bool CurlInternetClient::Open(const QString& agent) {
    Close();
    m_agent = agent.toUtf8();
    std::lock_guard lock(m_multiMutex);
    m_multi = curl_multi_init();
    return m_multi != nullptr;
}

bool CurlInternetClient::OpenUrl(const QString& url) {
    CloseUrl();
    if (!m_multi) return false;
    m_easy = curl_easy_init();
    if (!m_easy) return false;

    const QByteArray address = url.toUtf8();
    m_origin = QUrl::fromEncoded(address);
    curl_easy_setopt(m_easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(m_easy, CURLOPT_USERAGENT, m_agent.constData());
    // Only web addresses, also after a redirect: no link may make us read a local file.
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // A body announced larger than the limit is refused with the headers.
    curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_limits.maxBodyBytes));
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, m_limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, long(m_limits.lowSpeedTime.count()));
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &CurlInternetClient::OnBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &CurlInternetClient::OnHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) {
        CloseUrl();
        return false;
    }

    // Like opening a URL in any client: wait for the final response's headers.
    m_lastData = m_now();
    m_deadline = m_lastData + m_limits.totalTime;
    const bool answered = DriveUntil([this] { return m_headersDone || m_finished; });
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    const bool failedTransfer = m_finished && m_result != CURLE_OK;
    // An error status carries an error page, not the body asked for.
    const bool success = status >= kHttpSuccessFirst && status <= kHttpSuccessLast;
    if (!answered || failedTransfer || !success) {
        CloseUrl();
        return false;
    }
    return true;
}

void CurlInternetClient::SetReceiveTimeout(std::chrono::milliseconds timeout) { m_receiveTimeout = timeout; }

bool CurlInternetClient::QueryDataAvailable() {
    if (!m_easy) return false;
    return DriveUntil([this] { return DataReady(); });
}

bool CurlInternetClient::Read(char* buffer, qint64 size, qint64* count) {
    *count = 0;
    if (!m_easy) return false;
    if (!DriveUntil([this] { return DataReady(); })) return false;  // receive time-out
    if (PendingBytes() > 0) {
        *count = std::min(size, PendingBytes());
        std::memcpy(buffer, m_pending.constData() + m_pendingOffset, size_t(*count));
        m_pendingOffset += *count;
        ResumeIfDrained();
        return true;
    }
    return m_result == CURLE_OK;  // finished: the end of the body, or a failed transfer
}

void CurlInternetClient::CloseUrl() {
    if (m_easy) {
        if (m_multi) curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    m_pending.clear();
    m_pendingOffset = m_received = 0;
    m_location.clear();
    m_paused = m_headersDone = m_finished = false;
    m_result = CURLE_OK;
}

void CurlInternetClient::Close() {
    std::lock_guard lock(m_multiMutex);
    if (m_multi) {
        curl_multi_cleanup(m_multi);
        m_multi = nullptr;
    }
}

void CurlInternetClient::Cancel() {
    m_cancelled = true;
    std::lock_guard lock(m_multiMutex);
    if (m_multi) curl_multi_wakeup(m_multi);  // ends a wait for the server at once
}

template <typename Ready> bool CurlInternetClient::DriveUntil(Ready ready) {
    for (;;) {
        if (m_cancelled) GiveUp(CURLE_ABORTED_BY_CALLBACK);
        if (m_now() >= m_deadline) GiveUp(CURLE_OPERATION_TIMEDOUT);
        // Bytes already waiting are handed out without driving the transfer:
        // it runs only when they are used up, not once for every small read.
        if (ready()) return true;
        CollectFinishedTransfer();
        if (ready()) return true;
        const auto now = m_now();
        const auto silentFor = now - m_lastData;
        if (silentFor >= m_receiveTimeout) return false;
        const auto wait = std::min<Clock::duration>({kTransferPollSlice, m_receiveTimeout - silentFor, m_deadline - now});
        curl_multi_poll(m_multi, nullptr, 0,
                        int(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count()) + 1, nullptr);
    }
}

void CurlInternetClient::CollectFinishedTransfer() {
    if (m_finished) return;
    int running = 0;
    curl_multi_perform(m_multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy) {
            m_finished = true;
            m_result = message->data.result;
        }
    }
}

// Ends the transfer as failed; the bytes already received can still be read.
void CurlInternetClient::GiveUp(CURLcode reason) {
    if (m_finished) return;
    m_finished = true;
    m_result = reason;
}

bool CurlInternetClient::DataReady() const { return PendingBytes() > 0 || m_finished; }

void CurlInternetClient::ResumeIfDrained() {
    if (PendingBytes() == 0) {
        m_pending.clear();
        m_pendingOffset = 0;
    }
    if (m_paused && !m_finished && PendingBytes() < kClientBufferLimit) {
        m_paused = false;
        curl_easy_pause(m_easy, CURLPAUSE_CONT);
    }
}

size_t CurlInternetClient::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* client = static_cast<CurlInternetClient*>(self);
    const qint64 bytes = qint64(size * count);
    if (client->m_received + bytes > client->m_limits.maxBodyBytes) return 0;  // too big: the transfer fails
    if (client->PendingBytes() >= kClientBufferLimit) {
        client->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (client->m_pendingOffset > 0) {
        client->m_pending.remove(0, client->m_pendingOffset);
        client->m_pendingOffset = 0;
    }
    client->m_pending.append(data, bytes);
    client->m_received += bytes;
    client->m_lastData = client->m_now();
    return size * count;
}

size_t CurlInternetClient::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* client = static_cast<CurlInternetClient*>(self);
    client->m_lastData = client->m_now();
    // A refused line fails the transfer.
    return client->NoteHeaderLine(QByteArray(data, qsizetype(size * count))) ? size * count : 0;
}

// Follows the header lines of each response in turn: the headers of the final
// response have arrived at the blank line of a response that is neither
// informational nor a redirect that will be followed. A redirect off the
// gallery's server is refused (false) before it is followed.
bool CurlInternetClient::NoteHeaderLine(const QByteArray& line) {
    if (StartsWithNoCase(line, "http/")) {
        m_headersDone = false;
        m_location.clear();
    } else if (StartsWithNoCase(line, kLocationHeader)) {
        m_location = line.mid(kLocationHeader.size()).trimmed();
    } else if (line.trimmed().isEmpty()) {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        const bool followed = status >= kHttpRedirectFirst && status <= kHttpRedirectLast && !m_location.isEmpty();
        if (followed) {
            const char* current = nullptr;
            curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &current);
            const QUrl target = QUrl::fromEncoded(current).resolved(QUrl::fromEncoded(m_location));
            if (!MayFollowRedirect(m_origin, target)) return false;
        }
        m_headersDone = status >= kHttpSuccessFirst && !followed;
    }
    return true;
}

}  // namespace tilora
