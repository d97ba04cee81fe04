// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// One picture download on the event loop of the thread that makes it, so
// that the gallery window stays painted and answers while DownloadToStream
// waits for the server.
#include "gallery/CurlInternetClient.h"

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace tilora {

// Its client, with the client's socket notifiers and timers, and its pause
// timer are its children; once it has ended none of them is active.
class PictureDownload : public QObject {
    Q_OBJECT
public:
    // Starts downloading `url` at once.
    PictureDownload(const QString& url, QObject* parent, const DownloadLimits& limits = DownloadLimits());
    // Destroying it while the download is under way cancels the download.

    bool Ended() const { return m_ended; }
    // Once ended: the whole picture, or nothing when the download failed.
    const std::optional<QByteArray>& Picture() const { return m_picture; }

signals:
    // Once the download has ended, from the event loop (also when it ends at
    // once, before the caller could connect); not once destroyed.
    void ended();

private:
    void Pause(std::chrono::milliseconds pause, std::function<void()> resume);

    QBuffer m_stream;
    QTimer m_pauseTimer{this};
    std::function<void()> m_resume;  // the download's next step after the pause
    CurlInternetClient m_client;
    bool m_ended = false;
    std::optional<QByteArray> m_picture;
};

}  // namespace tilora
