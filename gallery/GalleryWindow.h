// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery window: the maker's on-line picture gallery in an embedded
// browser under a banner. A click on a gallery picture downloads it, hands
// the JPEG bytes to the callback that makes a new puzzle of it, and closes
// the window. The keyboard picks a picture too: the arrows move a highlight
// through the page's pictures, Enter picks the highlighted one, Escape closes.
#include "common/MakePuzzleFromJpeg.h"
#include "gallery/GallerySite.h"

#include <QDialog>
#include <QUrl>

#include <memory>

class QWebEngineView;

namespace tilora {

class ArtSets;
class DragBanner;
class GalleryInputFilter;
class GalleryPage;
class LoadingCover;
class PictureDownload;
class PictureLinkHighlight;
class Store;
class WindowButton;

class GalleryWindow : public QDialog {
    Q_OBJECT
public:
    // Closing hides the window; its owner frees it. When makePuzzle refuses
    // a picture, the window stays open.
    GalleryWindow(MakePuzzleFromJpeg makePuzzle, QWidget* owner, const GallerySite& site);
    ~GalleryWindow() override;

    // For a window kept hidden between openings (gallery/KeptGalleryWindow.h).
    // After it has closed: back to what a new window shows, the gallery page
    // loading anew under the cover, unlit, centred, any download cancelled.
    void ResetAfterClosing();
    // Before it opens again: a page that could not be shown is asked for again.
    void RetryFailedPage();

signals:
    // The browser's renderer process ended (a crash, memory running out, a
    // kill, or a renderer that could not start): the page is gone, and a
    // window that showed has closed.
    void browserEnded();

protected:
    // The input filter works only while the window shows.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Keys meant for the page come here too (GalleryInputFilter).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildBanner();
    // The banner at a device pixel ratio, the logo and the title painted into it.
    QImage BannerPicture(qreal ratio);
    void OpenHomePage();

    void BuildBrowser();
    void CheckPage();
    void FetchPicture(const QUrl& url);
    void PictureArrived();
    void EndDownload();
    void ShowDownloading(bool downloading);

    void BuildLoadingCover();
    void UpdateCover();
    void LoadGalleryAgain();

    void CentreOnScreen();

    MakePuzzleFromJpeg m_makePuzzle;
    GallerySite m_site;
    Store* m_galleryArt = nullptr;  // the 1x set
    std::unique_ptr<ArtSets> m_art;

    DragBanner* m_banner = nullptr;
    WindowButton* m_closeButton = nullptr;
    WindowButton* m_logo = nullptr;
    QWidget* m_browserHolder = nullptr;
    QWebEngineView* m_browserView = nullptr;
    GalleryPage* m_page = nullptr;
    PictureLinkHighlight* m_linkHighlight = nullptr;
    LoadingCover* m_loadingCover = nullptr;
    GalleryInputFilter* m_inputFilter = nullptr;

    bool m_documentComplete = false;  // the last load finished and its page was checked
    int m_loadNumber = 0;             // tells a late page check from the current load's
    PictureDownload* m_download = nullptr;  // the picture download under way, if any
    QString m_pictureName;                  // what its link on the page is read by
    bool m_showingDownload = false;         // the cover and the cursor say that a picture downloads
};

}  // namespace tilora
