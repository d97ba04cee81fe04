// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery window's web page: picture clicks are cancelled and reported
// instead of shown, nothing may open another browser window, and touch
// gestures neither scroll nor zoom the page.
#include <QUrl>
#include <QWebEnginePage>

namespace tilora {

class GalleryPage : public QWebEnginePage {
    Q_OBJECT
public:
    // `site`: an address on the gallery's server, whose pictures alone are fetched.
    GalleryPage(const QUrl& site, QObject* parent);

signals:
    // A picture of the gallery was clicked; its navigation has been cancelled.
    void pictureClicked(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    QUrl m_site;
};

}  // namespace tilora
