// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/CurlInternetClient.h"

#include "gallery/GalleryRules.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstring>
#include <mutex>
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
constexpr long kTimerDeleted = -1;  // libcurl's time-out value for "no call back wanted"

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(const QByteArray& text, const QByteArray& prefix) {
    return text.left(prefix.size()).toLower() == prefix;
}

// A notifier may be dropped while its own signal runs (the transfer it
// serves ends in its slot): it is switched off at once and freed afterwards.
void Drop(std::unique_ptr<QSocketNotifier>& notifier) {
    if (!notifier) return;
    notifier->setEnabled(false);
    notifier.release()->deleteLater();
}

}  // namespace

CurlInternetClient::CurlInternetClient(const DownloadLimits& limits, TimeSource now, QObject* parent)
    : QObject(parent), m_limits(limits), m_now(std::move(now)), m_receiveTimeout(kReceiveTimeout) {
    InitialiseCurlOnce();
    // Precise: a coarse timer may fire up to 5 % early, before the time asked for.
    m_curlTimer.setTimerType(Qt::PreciseTimer);
    m_waitTimer.setTimerType(Qt::PreciseTimer);
    m_curlTimer.setSingleShot(true);
    connect(&m_curlTimer, &QTimer::timeout, this, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
    m_waitTimer.setSingleShot(true);
    connect(&m_waitTimer, &QTimer::timeout, this, &CurlInternetClient::Settle);
}

CurlInternetClient::~CurlInternetClient() {
    CloseUrl();
    Close();
}

bool CurlInternetClient::Open(const QString& agent) {
    Close();
    m_agent = agent.toUtf8();
    m_multi = curl_multi_init();
    if (!m_multi) return false;
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlInternetClient::OnSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlInternetClient::OnTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    return true;
}

void CurlInternetClient::OpenUrl(const QString& url, Answer answer) {
    CloseUrl();
    if (!m_multi) return answer(false);
    m_easy = curl_easy_init();
    if (!m_easy) return answer(false);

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
    m_lastData = m_now();
    m_deadline = m_lastData + m_limits.totalTime;
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) {
        CloseUrl();
        return answer(false);
    }
    m_attached = true;

    // Like opening a URL in any client: wait for the final response's headers.
    Await(
        [this, answer = std::move(answer)](bool arrived) {
            const bool opened = arrived && Succeeded();
            if (!opened) CloseUrl();
            answer(opened);
        },
        true);
}

// Opened once the final response's headers have come with a success status,
// even when the transfer has failed since: the reads tell of that, after
// the part that came. An error status carries an error page, not the body
// asked for.
bool CurlInternetClient::Succeeded() const {
    if (!m_headersDone) return false;
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    return status >= kHttpSuccessFirst && status <= kHttpSuccessLast;
}

void CurlInternetClient::SetReceiveTimeout(std::chrono::milliseconds timeout) { m_receiveTimeout = timeout; }

void CurlInternetClient::QueryDataAvailable(Answer answer) {
    if (!m_easy) return answer(false);
    Await(std::move(answer), false);
}

bool CurlInternetClient::Read(char* buffer, qint64 size, qint64* count) {
    *count = 0;
    if (!m_easy) return false;
    if (PendingBytes() > 0) {
        *count = std::min(size, PendingBytes());
        std::memcpy(buffer, m_pending.constData() + m_pendingOffset, size_t(*count));
        m_pendingOffset += *count;
        ResumeIfDrained();
        return true;
    }
    // Finished: the end of the body, or a failed transfer. Still running:
    // nothing came within the receive time-out.
    return m_finished && m_result == CURLE_OK;
}

void CurlInternetClient::CloseUrl() {
    m_answer = nullptr;
    m_waitTimer.stop();
    if (m_easy) {
        if (m_attached) curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    m_attached = false;
    m_pending.clear();
    m_pendingOffset = m_received = 0;
    m_location.clear();
    m_paused = m_headersDone = m_finished = false;
    m_result = CURLE_OK;
}

void CurlInternetClient::Close() {
    if (m_multi) {
        curl_multi_cleanup(m_multi);
        m_multi = nullptr;
    }
    for (auto& [socket, watch] : m_sockets) {
        Drop(watch.read);
        Drop(watch.write);
    }
    m_sockets.clear();
    m_curlTimer.stop();
}

void CurlInternetClient::Await(Answer answer, bool headers) {
    m_answer = std::move(answer);
    m_awaitingHeaders = headers;
    Settle();
}

bool CurlInternetClient::AwaitedStateHolds() const {
    return m_awaitingHeaders ? m_headersDone || m_finished : DataReady();
}

void CurlInternetClient::Settle() {
    CollectFinishedTransfer();
    if (m_attached && m_now() >= m_deadline) EndTransfer(CURLE_OPERATION_TIMEDOUT);
    if (!m_answer) return;
    const bool holds = AwaitedStateHolds();
    if (!holds && m_now() - m_lastData < m_receiveTimeout) return ArmWaitTimer();
    m_waitTimer.stop();
    // The answer may close the handle or ask again: it is the last thing done here.
    std::exchange(m_answer, nullptr)(holds);
}

// Wakes at the receive time-out or the time limit, whichever comes first,
// unless the transfer answers before.
void CurlInternetClient::ArmWaitTimer() {
    const Clock::time_point now = m_now();
    const Clock::time_point wake = std::min(m_lastData + m_receiveTimeout, m_deadline);
    m_waitTimer.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(wake - now, Clock::duration::zero())));
}

void CurlInternetClient::Act(curl_socket_t socket, int events) {
    if (!m_multi) return;
    // Bytes that come once the time is up come too late: the transfer ends before they are read.
    if (m_attached && m_now() >= m_deadline) EndTransfer(CURLE_OPERATION_TIMEDOUT);
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    Settle();
}

void CurlInternetClient::WatchSocket(curl_socket_t socket, int what) {
    if (what == CURL_POLL_REMOVE) {
        const auto found = m_sockets.find(socket);
        if (found == m_sockets.end()) return;
        Drop(found->second.read);
        Drop(found->second.write);
        m_sockets.erase(found);
        return;
    }
    SocketWatch& watch = m_sockets[socket];
    const auto follow = [&](std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type, bool wanted,
                            int event) {
        if (!notifier && wanted) {
            notifier = std::make_unique<QSocketNotifier>(socket, type, this);
            connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket, event] { Act(socket, event); });
        }
        if (notifier) notifier->setEnabled(wanted);
    };
    follow(watch.read, QSocketNotifier::Read, what & CURL_POLL_IN, CURL_CSELECT_IN);
    follow(watch.write, QSocketNotifier::Write, what & CURL_POLL_OUT, CURL_CSELECT_OUT);
}

void CurlInternetClient::CollectFinishedTransfer() {
    if (!m_attached) return;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy) return EndTransfer(message->data.result);
    }
}

// Ends the transfer, which then wants no socket or time-out of ours; the
// bytes already received can still be read.
void CurlInternetClient::EndTransfer(CURLcode result) {
    if (!m_finished) {
        m_finished = true;
        m_result = result;
    }
    if (m_attached) {
        m_attached = false;
        curl_multi_remove_handle(m_multi, m_easy);
    }
}

bool CurlInternetClient::DataReady() const { return PendingBytes() > 0 || m_finished; }

void CurlInternetClient::ResumeIfDrained() {
    if (PendingBytes() == 0) {
        m_pending.clear();
        m_pendingOffset = 0;
    }
    if (m_paused && m_attached && PendingBytes() < kClientBufferLimit) {
        m_paused = false;
        // Resuming hands over what libcurl held back while paused, all in one
        // piece, and the body callback may refuse it (past the size limit).
        // libcurl reports that refusal only here and would otherwise carry on
        // as if the bytes were taken, ending a cut-short body as a success.
        if (const CURLcode result = curl_easy_pause(m_easy, CURLPAUSE_CONT); result != CURLE_OK) EndTransfer(result);
    }
}

int CurlInternetClient::OnSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
    static_cast<CurlInternetClient*>(self)->WatchSocket(socket, what);
    return 0;
}

// libcurl asks for one call back after timeoutMs, replacing any earlier
// wish; it calls libcurl from the event loop, never from here.
int CurlInternetClient::OnTimer(CURLM*, long timeoutMs, void* self) {
    QTimer& timer = static_cast<CurlInternetClient*>(self)->m_curlTimer;
    if (timeoutMs == kTimerDeleted)
        timer.stop();
    else
        timer.start(std::chrono::milliseconds(timeoutMs));
    return 0;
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
