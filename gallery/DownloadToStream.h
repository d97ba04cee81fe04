// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Fetching one URL's whole body into memory, on the calling thread's event
// loop: nothing blocks, each step runs when the client or a pause answers.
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
//
// A call that may have to wait for the server gives its answer once, either
// at once inside the call or later from the event loop; never after the URL
// handle has been closed.
class InternetClient {
public:
    using Answer = std::function<void(bool)>;

    virtual ~InternetClient() = default;

    // Starts the client with the agent string sent to servers; false when it cannot start.
    virtual bool Open(const QString& agent) = 0;
    // Sends the request and answers once the final response's headers have
    // come: false when the address cannot be opened or the server does not
    // answer with a success status (the URL handle is closed again then).
    virtual void OpenUrl(const QString& url, Answer answer) = 0;
    // A query (or the opening) that waits this long without data answers false.
    virtual void SetReceiveTimeout(std::chrono::milliseconds timeout) = 0;
    // Answers true when a read can proceed: data is waiting or the body has ended.
    virtual void QueryDataAvailable(Answer answer) = 0;
    // Copies at most `size` of the bytes that have come into `buffer`. True
    // with *count > 0: that many bytes; true with *count == 0: the body has
    // ended; false: the read failed, nothing having come within the receive
    // time-out.
    virtual bool Read(char* buffer, qint64 size, qint64* count) = 0;
    virtual void CloseUrl() = 0;
    virtual void Close() = 0;
};

// Pauses the download and then calls `resume`, from the event loop; the
// product's pause is a single-shot timer, a test's may resume at once.
using Pauser = std::function<void(std::chrono::milliseconds pause, std::function<void()> resume)>;
// The end of a download: true when the body was read to its end.
using DownloadEnded = std::function<void(bool whole)>;

// Starts appending the body of `url` to `stream` at its current position and
// returns. `ended` is called once, after both handles have been closed: true
// when the body was read to its end; false otherwise, keeping whatever
// arrived before the failure, also when the stream refused a write. The
// download lives in the answers the client and the pauser owe it: destroying
// them (the client and the pause timer) cancels it, and `ended` is not called.
void DownloadToStream(const QString& url, QIODevice& stream, InternetClient& client, Pauser pause,
                      DownloadEnded ended);

}  // namespace tilora
