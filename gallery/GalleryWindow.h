#pragma once
// The gallery window: the maker's on-line picture gallery in an embedded
// browser under a banner. A click on a gallery picture downloads it, hands
// the JPEG bytes to the callback that makes a new puzzle of it, and closes
// the window.
#include "SiteAddresses.h"

#include <QByteArray>
#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QTimer;
class QWebEngineView;

namespace tilora {

class ClickableLabel;
class GalleryPage;
class PictureDownload;
class Store;
class WindowMoveBanner;

// Where the gallery lives; the defaults come from the build's site address.
struct GallerySite {
    QUrl pageUrl = QUrl(GalleryPageUrl());
    QUrl homeUrl = QUrl(HomePageUrl());
    QString hostName = GalleryHostName();
};

class GalleryWindow : public QDialog {
    Q_OBJECT
public:
    // Makes a new puzzle from downloaded JPEG bytes; throws TiloraError when
    // the bytes are no usable picture (the window then stays open).
    using MakePuzzleFromJpeg = std::function<void(const QByteArray& jpeg)>;

    // The window frees itself once it has closed.
    explicit GalleryWindow(MakePuzzleFromJpeg makePuzzle, QWidget* owner = nullptr,
                            const GallerySite& site = GallerySite());
    ~GalleryWindow() override;

private:
    void BuildBanner();
    void BuildBrowser();
    void BuildLoadingCover();
    void CentreOnScreen();

    void ShowArt(const QString& name, QLabel* image);
    void FetchPicture(const QUrl& url);
    void PictureArrived();
    void EndDownload();
    void ShowDownloading(bool downloading);
    void CheckPage();
    void infoTimer();
    void InfoNClick();
    void logoClick();

    MakePuzzleFromJpeg m_makePuzzle;
    GallerySite m_site;

    QWidget* Panel1 = nullptr;
    QWebEngineView* WebKolorowanki = nullptr;
    GalleryPage* m_page = nullptr;
    WindowMoveBanner* Gora = nullptr;
    Store* Grafika = nullptr;
    ClickableLabel* zamknij = nullptr;
    QObject* ApplicationEvents = nullptr;
    QTimer* info = nullptr;
    QWidget* PanelLaduj = nullptr;
    QLabel* InfoT = nullptr;
    ClickableLabel* logo = nullptr;
    ClickableLabel* InfoN = nullptr;

    bool m_documentComplete = false;  // the last load finished and its page was checked
    int m_loadNumber = 0;             // tells a late page check from the current load's
    PictureDownload* m_download = nullptr;  // the picture download under way, if any
    bool m_showingDownload = false;         // the cover and the cursor say that a picture downloads
};

}  // namespace tilora
