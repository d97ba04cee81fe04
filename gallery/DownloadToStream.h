// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Fetching one URL's whole body into memory.
//
// DownloadToStream is written against the small InternetClient interface so
// that its waiting and closing rules can be checked with a scripted client;
// CurlInternetClient is the real one.
#include <QString>

#include <chrono>
#include <functional>

class QIODevice;

namespace tilora {

// The handful of operations a download needs from an internet client: an
// internet handle (Open/Close) holding the connection settings and, inside
// it, one URL handle (OpenUrl/CloseUrl) standing for the one request.
class InternetClient {
public:
    virtual ~InternetClient() = default;

    // Starts the client with the agent string sent to servers; false when it cannot start.
    virtual bool Open(const QString& agent) = 0;
    // Sends the request; false when the address cannot be opened or the server
    // does not answer with a success status.
    virtual bool OpenUrl(const QString& url) = 0;
    // A read (or availability query) that waits this long without data fails.
    virtual void SetReceiveTimeout(std::chrono::milliseconds timeout) = 0;
    // True when a read can proceed: data is waiting or the body has ended.
    virtual bool QueryDataAvailable() = 0;
    // Copies at most `size` bytes into `buffer`. True with *count > 0: that many
    // bytes arrived; true with *count == 0: the body has ended; false: the read failed.
    virtual bool Read(char* buffer, qint64 size, qint64* count) = 0;
    virtual void CloseUrl() = 0;
    virtual void Close() = 0;
};

// Pauses the calling thread; injectable so tests need not wait.
using Sleeper = std::function<void(std::chrono::milliseconds)>;

// Appends the body of `url` to `stream` at its current position. True when the
// body was read to its end; false otherwise, keeping whatever arrived before
// the failure. Blocks the calling thread. An error raised by the stream
// (a failed write) is raised again after both handles have been closed.
bool DownloadToStream(const QString& url, QIODevice& stream, InternetClient& client,
                      const Sleeper& sleep);
bool DownloadToStream(const QString& url, QIODevice& stream, InternetClient& client);
// Uses a fresh CurlInternetClient.
bool DownloadToStream(const QString& url, QIODevice& stream);

}  // namespace tilora
