// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// One picture download on a worker thread, so that the gallery window stays
// painted and answers while DownloadToStream waits for the server.
#include "gallery/CurlInternetClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>

namespace tilora {

class PictureDownload : public QObject {
    Q_OBJECT
public:
    // Starts downloading `url` at once.
    PictureDownload(const QString& url, QObject* parent, const DownloadLimits& limits = DownloadLimits());
    // Cancels a download under way and waits for the worker, which then ends at once.
    ~PictureDownload() override;

    // Waits at most `timeout` for the download to end; true when it has.
    bool WaitForEnd(std::chrono::milliseconds timeout);
    bool Ended();
    // Once ended: the whole picture, or nothing when the download failed.
    std::optional<QByteArray> Picture();

signals:
    // Emitted from the worker thread when the download has ended; not once cancelled.
    void ended();

private:
    void Run(const QString& url);
    void Pause(std::chrono::milliseconds pause);

    CurlInternetClient m_client;
    std::mutex m_mutex;
    // Wakes a pause when the download is cancelled, and a waiter when it ends.
    std::condition_variable m_wake;
    bool m_cancelled = false;
    bool m_ended = false;
    std::optional<QByteArray> m_picture;
    std::future<void> m_worker;
};

}  // namespace tilora
