// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the gallery tests. It runs on its
// own threads (the download under test blocks the test's thread), answers
// each connection once with the reply its handler scripts, and closes it.
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tilora::testkit {

struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QByteArray head;  // the request line and headers as received
};

struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/octet-stream";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;  // extra headers, e.g. Location
    bool chunked = false;     // send the body with chunked transfer coding
    qint64 stallAfter = -1;   // send this many body bytes, then stay silent until the client hangs up or the server stops
    qint64 announcedLength = -1;  // the Content-Length to announce instead of the body's size
    bool endless = false;         // send the body over and over, announcing no length
    qint64 dripBytes = 0;         // send the body this many bytes at a time...
    int dripIntervalMs = 0;       // ...pausing this long before each piece
    std::function<void()> beforeEachPiece = nullptr;  // called before each piece's pause, e.g. to move a test's clock
};

class LoopbackHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    quint16 Port() const { return m_port; }
    QString Url(const QString& path) const;
    QList<HttpRequest> Requests() const;
    // How many clients hung up on a stalled reply.
    int HangUps() const { return m_hangUps; }

private:
    void AcceptLoop();
    void Serve(int socket);
    bool SendAll(int socket, const QByteArray& bytes);
    void SendBody(int socket, const HttpReply& reply);
    // Waits, in short steps, unless the server stops first; false when it stops.
    bool Wait(int ms) const;
    void WaitForHangUp(int socket);

    Handler m_handler;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_hangUps{0};
    std::thread m_acceptThread;
    mutable std::mutex m_mutex;
    std::vector<std::thread> m_connections;
    QList<HttpRequest> m_requests;
};

// A loopback port on which nobody listens, for as long as the object lives:
// bound to it (so no other program can take it meanwhile) but not listening,
// so connecting to it is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    quint16 Port() const { return m_port; }

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

// Serves the files below `root` (an index.html for folder addresses); 404 otherwise.
HttpReply FileReply(const QString& root, const QByteArray& path);

}  // namespace tilora::testkit
