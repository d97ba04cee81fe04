// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/PictureDownload.h"

#include <utility>

namespace tilora {

PictureDownload::PictureDownload(const QString& url, QObject* parent, const DownloadLimits& limits)
    : QObject(parent), m_client(limits, &std::chrono::steady_clock::now, this) {
    m_pauseTimer.setSingleShot(true);
    m_pauseTimer.setTimerType(Qt::PreciseTimer);  // a coarse one may end the pause up to 5 % early
    // The step is moved out before it runs, because it may call Pause again; clearing m_resume
    // afterwards would throw away the new step.
    connect(&m_pauseTimer, &QTimer::timeout, this, [this] { std::exchange(m_resume, nullptr)(); });
    m_stream.open(QIODevice::WriteOnly);
    DownloadToStream(
        url, m_stream, m_client,
        [this](std::chrono::milliseconds pause, std::function<void()> resume) { Pause(pause, std::move(resume)); },
        [this](bool whole) {
            // A failed download leaves m_picture empty, so a part of a picture is not handed on.
            if (whole) m_picture = m_stream.data();
            m_ended = true;
            // Queued, so a receiver may be connected after the constructor returns; destroying
            // this object drops the pending call.
            QMetaObject::invokeMethod(this, &PictureDownload::ended, Qt::QueuedConnection);
        });
}

void PictureDownload::Pause(std::chrono::milliseconds pause, std::function<void()> resume) {
    // There is room for one waiting step.
    m_resume = std::move(resume);
    m_pauseTimer.start(pause);
}

}  // namespace tilora
