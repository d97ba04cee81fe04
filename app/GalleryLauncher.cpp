// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/GalleryLauncher.h"

#include <QEvent>
#include <QTimer>

#include "app/BrowserSetUpNotes.h"
#include "common/LateModules.h"
#include "common/TiloraError.h"
#include "common/widgets/OnScreenWindow.h"
#include "gallery/GalleryModule.h"

namespace tilora {
namespace {

const QString kCannotLoad = QStringLiteral("Nie można uruchomić galerii obrazków: %1");

void PrepareGalleryWindow(QWidget* owner) {
    KeepBrowserSetUpNotesFromTheConsole();
    try {
        CallModule<GalleryPrepare>(kGalleryModuleName, kGalleryPrepareName, kCannotLoad, owner);
    } catch (const TiloraError&) {
        // Nothing shows now; a press of the button tries again and shows the error.
    }
}

// Starts its timer again at every entry and move of the pointer over the
// watched widget and stops it when the pointer leaves: the timer fires only
// once the pointer has come to rest there, not while it crosses the widget
// on its way to another.
class RestWatcher : public QObject {
public:
    RestWatcher(QWidget* watched, QTimer* timer) : QObject(watched), m_timer(timer) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Enter:
            case QEvent::MouseMove:
                m_timer->start();
                break;
            case QEvent::Leave:
                m_timer->stop();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer* m_timer;
};

}  // namespace

void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle) {
    KeepBrowserSetUpNotesFromTheConsole();
    CallModule<GalleryEntry>(kGalleryModuleName, kGalleryEntryName, kCannotLoad, owner, makePuzzle);
}

void PrepareGalleryWhilePointing(QWidget* button, QWidget* owner) {
    auto* resting = new QTimer(button);
    resting->setObjectName(QStringLiteral("galleryPrepareTimer"));
    resting->setSingleShot(true);
    resting->setInterval(kGalleryPrepareDelay);
    new RestWatcher(button, resting);
    QObject::connect(resting, &QTimer::timeout, owner, [owner] { PrepareGalleryWindow(OnScreenWindow(owner)); });
}

}  // namespace tilora
