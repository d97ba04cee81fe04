// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>

namespace tilora {

// Makes the open dialog's previews on a worker thread of its own, so that
// browsing a folder of big photos never holds the dialog: each request
// drops the older ones, and only the latest request's preview is reported.
// The previews are LoadPicturePreview's, at the size given.
class PicturePreviewLoader : public QObject {
    Q_OBJECT
public:
    explicit PicturePreviewLoader(const QSize& size, QObject* parent = nullptr);
    // Drops what is asked for and waits for the worker's current preview.
    ~PicturePreviewLoader() override;

    // Starts the preview of the file; older requests not yet reported are
    // dropped (one not yet started never starts).
    void Request(const QString& path);

signals:
    // The preview of the latest request, on the thread of this object; a
    // null picture when the path is not a picture file the intake reads.
    void previewReady(const QImage& preview);

private:
    QImage MakePreview(const QString& path) const;
    void Report(quint64 request, const QImage& preview);

    const QSize m_size;
    std::atomic<quint64> m_latest{0};
    QThreadPool m_worker;
};

}  // namespace tilora
