// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/PicturePreviewLoader.h"

#include <QFileInfo>

#include <new>

#include "common/TiloraError.h"
#include "intake/PictureIntake.h"

namespace tilora {

PicturePreviewLoader::PicturePreviewLoader(const QSize& size, QObject* parent) : QObject(parent), m_size(size) {
    m_worker.setMaxThreadCount(1);
}

PicturePreviewLoader::~PicturePreviewLoader() {
    ++m_latest;
    m_worker.clear();
    m_worker.waitForDone();
}

void PicturePreviewLoader::Request(const QString& path) {
    const quint64 request = ++m_latest;
    m_worker.clear();
    m_worker.start([this, path, request] {
        if (request != m_latest) return;
        const QImage preview = MakePreview(path);
        if (request != m_latest) return;
        // Reported on this object's thread; a report still queued when the
        // object goes is dropped with it.
        QMetaObject::invokeMethod(this, [this, request, preview] { Report(request, preview); }, Qt::QueuedConnection);
    });
}

QImage PicturePreviewLoader::MakePreview(const QString& path) const {
    // Only plain files: reading a pipe or a device could wait for ever.
    if (!QFileInfo(path).isFile()) return {};
    try {
        return LoadPicturePreview(path, m_size);
    } catch (const TiloraError&) {
        return {};  // not a picture we can read: no preview
    } catch (const std::bad_alloc&) {
        return {};  // nothing on this thread may end the game
    }
}

void PicturePreviewLoader::Report(quint64 request, const QImage& preview) {
    if (request == m_latest) emit previewReady(preview);
}

}  // namespace tilora
