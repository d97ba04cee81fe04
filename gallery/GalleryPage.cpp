// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/GalleryPage.h"

#include "gallery/GalleryRules.h"

#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace tilora {

namespace {

// Touch gestures neither scroll nor zoom any part of the page (frames
// included); a tap still clicks.
const QString kNoTouchGesturesScriptName = QStringLiteral("tilora-no-touch-gestures");
const QString kNoTouchGesturesScript = QStringLiteral(
    "(() => { const style = document.createElement('style');"
    " style.textContent = '* { touch-action: none !important; }';"
    " (document.head || document.documentElement).appendChild(style); })();");

}  // namespace

GalleryPage::GalleryPage(const QUrl& site, QObject* parent) : QWebEnginePage(parent), m_site(site) {
    QWebEngineScript noTouchGestures;
    noTouchGestures.setName(kNoTouchGesturesScriptName);
    noTouchGestures.setSourceCode(kNoTouchGesturesScript);
    noTouchGestures.setInjectionPoint(QWebEngineScript::DocumentReady);
    // Out of the page's reach: its own scripts cannot see or change this one.
    noTouchGestures.setWorldId(QWebEngineScript::ApplicationWorld);
    noTouchGestures.setRunsOnSubFrames(true);
    scripts().insert(noTouchGestures);
}

bool GalleryPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    if (!IsPictureLink(url.toString())) return true;
    // The navigation is cancelled before the picture is fetched; the fetch
    // itself runs from the event loop, outside the browser's callback.
    if (MayFetchPicture(url, m_site)) emit pictureClicked(url);
    return false;
}

QWebEnginePage* GalleryPage::createWindow(WebWindowType) { return nullptr; }

}  // namespace tilora
