#pragma once
// One picture download on a worker thread, so that the gallery window stays
// painted and answers while DownloadToStream waits for the server.
#include "gallery/CurlInternetClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tilora {

class PictureDownload : public QObject {
    Q_OBJECT
public:
    // Starts downloading `url` at once.
    PictureDownload(const QString& url, QObject* parent, const DownloadLimits& limits = DownloadLimits());
    // Cancels a download under way and waits for the worker, which then ends at once.
    ~PictureDownload() override;

signals:
    // Emitted from the worker thread when the download has ended: `ok` when the
    // whole body arrived, which `picture` then holds. Not emitted once cancelled.
    void finished(bool ok, const QByteArray& picture);

private:
    void Run(const QString& url);
    void Pause(std::chrono::milliseconds pause);

    CurlInternetClient m_client;
    std::mutex m_mutex;
    std::condition_variable m_wake;  // ends a pause early when the download is cancelled
    bool m_cancelled = false;
    std::thread m_worker;
};

}  // namespace tilora
