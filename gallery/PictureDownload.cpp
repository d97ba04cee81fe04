#include "gallery/PictureDownload.h"

#include <QBuffer>

namespace tilora {

PictureDownload::PictureDownload(const QString& url, QObject* parent, const DownloadLimits& limits)
    : QObject(parent), m_client(limits) {
    m_worker = std::thread([this, url] { Run(url); });
}

PictureDownload::~PictureDownload() {
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_wake.notify_all();
    m_client.Cancel();
    m_worker.join();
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
    if (!m_cancelled) emit finished(ok, ok ? stream.data() : QByteArray());
}

void PictureDownload::Pause(std::chrono::milliseconds pause) {
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, pause, [this] { return m_cancelled; });
}

}  // namespace tilora
