// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/DownloadToStream.h"

#include "common/TiloraError.h"
#include "gallery/CurlInternetClient.h"
#include "gallery/GalleryConstants.h"

#include <QIODevice>

#include <thread>

namespace tilora {

namespace {

using namespace gallery;

void CloseHandles(InternetClient& client) {
    client.CloseUrl();
    client.Close();
}

// Waits until a read can proceed, pausing after each failed query; after the
// last allowed query the read is attempted anyway and decides.
void WaitForData(InternetClient& client, const Sleeper& sleep) {
    for (int tries = 0; tries < kMaxQueriesPerRead; ++tries) {
        if (client.QueryDataAvailable()) return;
        sleep(kQueryPause);
    }
}

void Append(QIODevice& stream, const char* bytes, qint64 count) {
    if (stream.write(bytes, count) != count)
        throw TiloraError(QStringLiteral("Nie udało się zapisać pobranego pliku: %1").arg(stream.errorString()));
}

}  // namespace

bool DownloadToStream(const QString& url, QIODevice& stream, InternetClient& client, const Sleeper& sleep) {
    if (!client.Open(kAgent)) return false;
    if (!client.OpenUrl(url)) {
        client.Close();
        return false;
    }
    client.SetReceiveTimeout(kReceiveTimeout);

    char buffer[kReadSize];
    try {
        for (;;) {
            WaitForData(client, sleep);
            qint64 count = 0;
            if (!client.Read(buffer, kReadSize, &count)) {
                CloseHandles(client);
                return false;
            }
            if (count == 0) {  // the body has ended
                CloseHandles(client);
                return true;
            }
            Append(stream, buffer, count);
        }
    } catch (...) {
        // The stream's error reaches the caller unchanged, after both handles are closed.
        CloseHandles(client);
        throw;
    }
}

bool DownloadToStream(const QString& url, QIODevice& stream, InternetClient& client) {
    return DownloadToStream(url, stream, client,
                            [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); });
}

bool DownloadToStream(const QString& url, QIODevice& stream) {
    CurlInternetClient client;
    return DownloadToStream(url, stream, client);
}

}  // namespace tilora
