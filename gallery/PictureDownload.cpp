// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/PictureDownload.h"

#include <QBuffer>

namespace tilora {

PictureDownload::PictureDownload(const QString& url, QObject* parent, const DownloadLimits& limits)
    : QObject(parent), m_client(limits) {
    m_worker = std::async(std::launch::async, [this, url] { Run(url); });
}

PictureDownload::~PictureDownload() {
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_wake.notify_all();
    m_client.Cancel();
    m_worker.wait();
}

bool PictureDownload::WaitForEnd(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_wake.wait_for(lock, timeout, [this] { return m_ended; });
}

bool PictureDownload::Ended() {
    std::lock_guard lock(m_mutex);
    return m_ended;
}

std::optional<QByteArray> PictureDownload::Picture() {
    std::lock_guard lock(m_mutex);
    return m_picture;
}

void PictureDownload::Run(const QString& url) {
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    bool ok = false;
    try {
        ok = DownloadToStream(url, stream, m_client, [this](std::chrono::milliseconds pause) { Pause(pause); });
    } catch (...) {
        ok = false;  // the picture could not be stored: a failed download like any other
    }
    std::lock_guard lock(m_mutex);
    if (m_cancelled) return;
    if (ok) m_picture = stream.data();
    m_ended = true;
    m_wake.notify_all();
    emit ended();
}

void PictureDownload::Pause(std::chrono::milliseconds pause) {
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, pause, [this] { return m_cancelled; });
}

}  // namespace tilora
