// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/tests/LoopbackHttpServer.h"

#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tilora::testkit {

namespace {

// The longest any poll waits before its loop looks at m_stopping again, so that idle threads
// notice the server's end soon enough for the destructor to join them.
constexpr int kPollMs = 20;
// A 1500-byte body goes out as chunks of 700, 700 and 100 bytes.
constexpr qint64 kChunkSize = 700;

sockaddr_in Loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket bound to a loopback port that the system chose.
int BindFreePort(quint16* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind on loopback");
    // Port 0 let the system choose, so the port it picked has to be read back from the socket.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

int ListenOnFreePort(quint16* port) {
    const int fd = BindFreePort(port);
    if (::listen(fd, 64) != 0) throw std::runtime_error("cannot listen on loopback");
    return fd;
}

QByteArray ReasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

QByteArray ContentTypeOf(const QByteArray& path) {
    if (path.endsWith(".html")) return "text/html; charset=utf-8";
    if (path.endsWith(".jpg")) return "image/jpeg";
    if (path.endsWith(".css")) return "text/css";
    return "application/octet-stream";
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = ListenOnFreePort(&m_port);
    // Started last: the loop uses m_listener at once, and all members are already constructed when
    // the constructor's body runs.
    m_acceptThread = std::thread([this] { AcceptLoop(); });
}

// The order matters: once the accept thread has been joined, m_connections can no longer grow and
// is walked without the lock. Holding m_mutex here could deadlock, as a connection thread may
// still need it to note its request.
LoopbackHttpServer::~LoopbackHttpServer() {
    m_stopping = true;
    m_acceptThread.join();
    ::close(m_listener);
    for (std::thread& connection : m_connections) connection.join();
}

QString LoopbackHttpServer::Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QList<HttpRequest> LoopbackHttpServer::Requests() const {
    // Connection threads append while a test reads, so the caller gets a copy taken under the
    // lock.
    std::lock_guard lock(m_mutex);
    return m_requests;
}

RefusingPort::RefusingPort() : m_socket(BindFreePort(&m_port)) {}

RefusingPort::~RefusingPort() { ::close(m_socket); }

void LoopbackHttpServer::AcceptLoop() {
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        const int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket < 0) continue;
        std::lock_guard lock(m_mutex);
        m_connections.emplace_back([this, socket] { Serve(socket); });
    }
}

// Runs on a thread of its own for each connection and handles a single request. Only the head is
// parsed; a request body is not waited for.
void LoopbackHttpServer::Serve(int socket) {
    QByteArray head;
    char buffer[4096];
    // The blank line may arrive split over two reads, so the whole head gathered so far is
    // searched.
    while (!m_stopping && !head.contains("\r\n\r\n")) {
        pollfd waiting{socket, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, got);
    }
    if (m_stopping || !head.contains("\r\n\r\n")) {
        ::close(socket);
        return;
    }
    // "GET /testy/ HTTP/1.1" gives the method "GET" and the path "/testy/"; value() yields an
    // empty array for a part that is absent.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    HttpRequest request{requestLine.value(0), requestLine.value(1), head.left(head.indexOf("\r\n\r\n"))};
    {
        // The lock covers the append alone. The handler runs outside it, so handlers of several
        // connections may run at once and must guard what they share.
        std::lock_guard lock(m_mutex);
        m_requests.append(request);
    }
    const HttpReply reply = m_handler(request);

    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonPhrase(reply.status) + "\r\n";
    response += "Content-Type: " + reply.contentType + "\r\n";
    // An announced length above the body's size makes the reply end short of its promise. Chunked
    // replies ignore it, and an endless reply without one carries no Content-Length.
    const qint64 length = reply.announcedLength >= 0 ? reply.announcedLength : reply.body.size();
    if (reply.chunked)
        response += "Transfer-Encoding: chunked\r\n";
    else if (!reply.endless || reply.announcedLength >= 0)
        response += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto& [name, value] : reply.headers) response += name + ": " + value + "\r\n";
    response += "Connection: close\r\n\r\n";

    bool sent = SendAll(socket, response);
    // Chunked wins over stalling, dripping and endless sending, which are not looked at in this
    // branch.
    if (reply.chunked) {
        for (qint64 at = 0; sent && at < reply.body.size(); at += kChunkSize) {
            const QByteArray chunk = reply.body.mid(at, kChunkSize);
            sent = SendAll(socket, QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
        }
        // The zero-size chunk marks the end; for an empty body it is the only one.
        if (sent) SendAll(socket, "0\r\n\r\n");
    } else if (reply.stallAfter >= 0) {
        SendAll(socket, reply.body.left(reply.stallAfter));
        WaitForHangUp(socket);
    } else if (sent) {
        SendBody(socket, reply);
    }
    ::shutdown(socket, SHUT_WR);
    ::close(socket);
}

void LoopbackHttpServer::SendBody(int socket, const HttpReply& reply) {
    // With dripBytes 4, a 10-byte body goes out as 4, 4 and 2 bytes; with 0 it goes in one piece.
    const qint64 piece = reply.dripBytes > 0 ? reply.dripBytes : std::max<qint64>(reply.body.size(), 1);
    do {
        for (qint64 at = 0; at < reply.body.size(); at += piece) {
            if (reply.beforeEachPiece) reply.beforeEachPiece();
            // A stopping server or a failed send is what ends an endless reply.
            if (!Wait(reply.dripIntervalMs) || !SendAll(socket, reply.body.mid(at, piece))) return;
        }
    } while (reply.endless && !reply.body.isEmpty());
}

// Zero returns at once and a negative time waits until the server stops. Steps are whole, so 50 ms
// takes about three of 20.
bool LoopbackHttpServer::Wait(int ms) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_stopping && (ms < 0 || std::chrono::steady_clock::now() < until))
        std::this_thread::sleep_for(std::chrono::milliseconds(ms < 0 ? kPollMs : std::min(kPollMs, ms)));
    return !m_stopping;
}

void LoopbackHttpServer::WaitForHangUp(int socket) {
    char buffer[256];
    while (!m_stopping) {
        pollfd waiting{socket, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        // Whatever the client still sends is discarded; only its end or an error counts as a
        // hang-up, a server stop does not.
        if (::recv(socket, buffer, sizeof buffer, 0) <= 0) {
            ++m_hangUps;
            return;
        }
    }
}

bool LoopbackHttpServer::SendAll(int socket, const QByteArray& bytes) {
    for (qint64 at = 0; at < bytes.size();) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns writing to a
        // closed connection into an error instead of a SIGPIPE that would end the test program.
        const ssize_t put = ::send(socket, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
        if (put <= 0) return false;
        at += put;
    }
    return true;
}

HttpReply FileReply(const QString& root, const QByteArray& path) {
    // "/tapetki/?a=1" loses its query first, then becomes "/tapetki/index.html".
    QByteArray local = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
    if (local.endsWith('/')) local += "index.html";
    QFile file(root + QString::fromUtf8(local));
    if (local.contains("..") || !file.open(QIODevice::ReadOnly))
        return HttpReply{404, "text/html; charset=utf-8", "<html><body>Not found</body></html>", {}, false, -1};
    return HttpReply{200, ContentTypeOf(local), file.readAll(), {}, false, -1};
}

}  // namespace tilora::testkit
