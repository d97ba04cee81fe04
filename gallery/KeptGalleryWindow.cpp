// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/KeptGalleryWindow.h"

#include "gallery/GallerySite.h"
#include "gallery/GalleryWindow.h"

#include <QPointer>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace tilora {
namespace {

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

// The window, a child of its owner (it goes with it), and the callback of the
// opening under way, which the window calls through.
struct KeptWindow {
    QPointer<GalleryWindow> window;
    MakePuzzleFromJpeg makePuzzle;
};

KeptWindow& Kept() {
    static KeptWindow kept;
    return kept;
}

bool MakePuzzleOfThisOpening(const QByteArray& jpeg, const QString& pictureName) {
    return Kept().makePuzzle && Kept().makePuzzle(jpeg, pictureName);
}

}  // namespace

void PrepareKeptGalleryWindow(QWidget* owner) {
    KeptWindow& kept = Kept();
    if (kept.window && kept.window->parentWidget() == owner) return;
    delete kept.window;
    // The site first: a built-in gallery that cannot be served leaves no window.
    const GallerySite site = GallerySiteOfThisRun();
    PrepareEmbeddedBrowser();
    kept.window = new GalleryWindow(MakePuzzleOfThisOpening, owner, site);
}

void RunKeptGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle) {
    PrepareKeptGalleryWindow(owner);
    const QPointer<GalleryWindow> window = Kept().window;
    Kept().makePuzzle = makePuzzle;
    window->RetryFailedPage();
    window->exec();
    Kept().makePuzzle = nullptr;
    if (window) window->ResetAfterClosing();
}

}  // namespace tilora
