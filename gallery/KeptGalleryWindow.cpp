// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/KeptGalleryWindow.h"

#include "common/TiloraError.h"
#include "gallery/BrowserStart.h"
#include "gallery/GalleryConstants.h"
#include "gallery/GallerySite.h"
#include "gallery/GalleryWindow.h"
#include "gallery/GalleryWindowTexts.h"

#include <malloc.h>

#include <QPointer>
#include <QTimer>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <chrono>

namespace tilora {
namespace {

using namespace gallery;

// The embedded browser needs the application-wide shared graphics context.
// The program does not ask for it at start (that alone would load the whole
// graphics stack at every start), so it is made here, once, before the first
// browser view; Qt notes on the console that this is late, and it works.
void PrepareEmbeddedBrowser() {
    static const bool prepared = [] {
        QtWebEngineQuick::initialize();
        return true;
    }();
    Q_UNUSED(prepared);
}

// The window, a child of its owner (it goes with it), the timer that lets it
// go once its ready time has passed (a child of the window), and the callback
// of the opening under way, which the window calls through.
struct KeptWindow {
    QPointer<GalleryWindow> window;
    QPointer<QTimer> letGo;
    MakePuzzleFromJpeg makePuzzle;
    bool opened = false;        // an opening is under way
    bool browserEnded = false;  // the browser's renderer ended during it
};

KeptWindow& Kept() {
    static KeptWindow kept;
    return kept;
}

bool MakePuzzleOfThisOpening(const QByteArray& jpeg, const QString& pictureName) {
    return Kept().makePuzzle && Kept().makePuzzle(jpeg, pictureName);
}

// The window goes with its browser's page; the renderer process ends with
// the page. The memory the browser's side in this process freed goes back to
// the system, so it does not stay counted against the game.
void LetGo() {
    if (GalleryWindow* window = Kept().window) {
        QObject::connect(window, &QObject::destroyed, [] { malloc_trim(0); });
        window->deleteLater();
    }
    Kept().window = nullptr;
}

void KeepReadyFor(std::chrono::milliseconds time) {
    if (Kept().letGo->isActive() && Kept().letGo->remainingTimeAsDuration() >= time) return;
    Kept().letGo->start(time);
}

void BrowserEnded() {
    KeptWindow& kept = Kept();
    if (kept.opened)
        kept.browserEnded = true;  // the window has closed; the opening says so
    else
        LetGo();  // nobody asked for it: the next opening makes it anew
}

void MakeWindow(QWidget* owner) {
    KeptWindow& kept = Kept();
    // The site first: a built-in gallery that cannot be served leaves no window.
    const GallerySite site = GallerySiteOfThisRun();
    // Chromium ends the whole program when it cannot start: that is found out before.
    if (const QString refusal = BrowserStartRefusal(); !refusal.isEmpty()) throw TiloraError(refusal);
    PrepareEmbeddedBrowser();
    kept.window = new GalleryWindow(MakePuzzleOfThisOpening, owner, site);
    QObject::connect(kept.window, &GalleryWindow::browserEnded, kept.window, &BrowserEnded);
    kept.letGo = new QTimer(kept.window);
    kept.letGo->setObjectName(QStringLiteral("letGoTimer"));
    kept.letGo->setSingleShot(true);
    QObject::connect(kept.letGo, &QTimer::timeout, kept.window, &LetGo);
}

}  // namespace

void PrepareKeptGalleryWindow(QWidget* owner) {
    KeptWindow& kept = Kept();
    if (kept.window && kept.window->parentWidget() != owner) LetGo();
    if (!kept.window) MakeWindow(owner);
    if (!kept.opened) KeepReadyFor(kPreparedKeepTime);
}

void RunKeptGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle) {
    PrepareKeptGalleryWindow(owner);
    KeptWindow& kept = Kept();
    const QPointer<GalleryWindow> window = kept.window;
    kept.letGo->stop();
    kept.makePuzzle = makePuzzle;
    kept.opened = true;
    kept.browserEnded = false;
    window->RetryFailedPage();
    window->exec();
    kept.makePuzzle = nullptr;
    kept.opened = false;
    if (!window) return;
    if (kept.browserEnded) {
        LetGo();
        throw TiloraError(texts::kBrowserEndedText);
    }
    window->ResetAfterClosing();
    KeepReadyFor(kClosedKeepTime);
}

}  // namespace tilora
