// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/GalleryWindow.h"

#include "art/ArtSets.h"
#include "art/BuiltInStores.h"
#include "common/widgets/DragBanner.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/OutlinedTitle.h"
#include "common/widgets/SkinArt.h"
#include "common/widgets/StartPlace.h"
#include "common/widgets/WidgetColours.h"
#include "common/widgets/WindowButton.h"
#include "gallery/GalleryAccessibility.h"
#include "gallery/GalleryConstants.h"
#include "gallery/GalleryInputFilter.h"
#include "gallery/GalleryPage.h"
#include "gallery/GalleryRules.h"
#include "gallery/GalleryWindowArtItems.h"
#include "gallery/GalleryWindowLayout.h"
#include "gallery/GalleryWindowTexts.h"
#include "gallery/LoadingCover.h"
#include "gallery/PictureDownload.h"
#include "gallery/PictureLinkHighlight.h"
#include "store/Store.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <optional>
#include <utility>

namespace tilora {

using namespace gallery;

namespace {

const QString kBodyHtmlScript = QStringLiteral("document.body ? document.body.innerHTML : ''");

}  // namespace

GalleryWindow::GalleryWindow(MakePuzzleFromJpeg makePuzzle, QWidget* owner, const GallerySite& site)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_makePuzzle(std::move(makePuzzle)), m_site(site) {
    PrepareGalleryAccessibility();  // before the window is named, and before the browser starts
    setModal(true);
    setFixedSize(layout::kWindowSize);
    setFont(PixelFont(kTahoma, layout::kDefaultFontPx, false));
    FillBackground(this, layout::kWindowColour);
    setWindowTitle(texts::kWindowName);
    setAccessibleName(texts::kWindowName);

    m_galleryArt = new Store(this);
    LoadGalleryWindowArt(*m_galleryArt);
    m_art = std::make_unique<ArtSets>(*m_galleryArt, kGalleryWindowArtName);

    BuildBrowser();
    BuildBanner();
    BuildLoadingCover();
    SetFocusRings(this, layout::kFocusRing);

    // No context menu in the page, whatever opens it (right double-click, menu key, long touch).
    m_browserView->setContextMenuPolicy(Qt::NoContextMenu);
    m_inputFilter = new GalleryInputFilter(m_browserView, this);

    m_browserView->setFocus();
    CentreOnScreen();
}

GalleryWindow::~GalleryWindow() {
    // The input filter goes before anything else: it walks the parents of
    // the objects it sees, and none of them may be half destroyed.
    delete std::exchange(m_inputFilter, nullptr);
    if (m_download) EndDownload();  // closed while downloading: the download is cancelled
    // The browser goes first, while the cover its pending page checks touch still exists.
    delete std::exchange(m_browserView, nullptr);
}

void GalleryWindow::showEvent(QShowEvent* event) {
    if (m_inputFilter) qApp->installEventFilter(m_inputFilter);
    QDialog::showEvent(event);
}

void GalleryWindow::hideEvent(QHideEvent* event) {
    if (m_inputFilter) qApp->removeEventFilter(m_inputFilter);
    QDialog::hideEvent(event);
}

void GalleryWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: m_linkHighlight->Move(PictureLinkHighlight::Arrow::Left); break;
    case Qt::Key_Right: m_linkHighlight->Move(PictureLinkHighlight::Arrow::Right); break;
    case Qt::Key_Up: m_linkHighlight->Move(PictureLinkHighlight::Arrow::Up); break;
    case Qt::Key_Down: m_linkHighlight->Move(PictureLinkHighlight::Arrow::Down); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_linkHighlight->Pick();
        break;
    case Qt::Key_Escape:
        close();  // as the close button does
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

// --- Kept between openings --------------------------------------------------

void GalleryWindow::ResetAfterClosing() {
    if (m_download) EndDownload();
    m_closeButton->Unlight();
    m_loadingCover->SetRetryShown(false);
    LoadGalleryAgain();
    m_browserView->setFocus();
    CentreOnScreen();
}

void GalleryWindow::RetryFailedPage() {
    if (!m_loadingCover->RetryShown()) return;
    m_loadingCover->SetRetryShown(false);
    LoadGalleryAgain();
}

// --- The banner: moves the window, closes it, opens the home page ------------

void GalleryWindow::BuildBanner() {
    m_banner = new DragBanner(layout::kBannerRect, this);
    m_banner->setObjectName(QStringLiteral("banner"));
    const qreal ratio = devicePixelRatio();
    m_banner->SetArt(SkinArt([this](qreal r) { return BannerPicture(r); }, ratio));

    const auto itemArt = [this, ratio](const QString& name) {
        return SkinArt([art = m_art.get(), name](qreal r) { return art->Bitmap(name, r); }, ratio);
    };
    m_closeButton = new WindowButton(itemArt(items::kCloseButton), itemArt(items::kCloseButtonLit),
                                     layout::kCloseButtonRect, this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setAccessibleName(texts::kCloseName);
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);

    // No picture of its own: the logo painted into the banner shows through.
    m_logo = new WindowButton(layout::kLogoRect, this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setAccessibleName(texts::kHomePageName);
    connect(m_logo, &QAbstractButton::clicked, this, &GalleryWindow::OpenHomePage);
}

// The title is drawn straight onto the banner, at the banner's own device pixels.
QImage GalleryWindow::BannerPicture(qreal ratio) {
    QImage banner = m_art->Bitmap(items::kBanner, ratio);
    QPainter painter(&banner);
    painter.drawImage(layout::kLogoRect.topLeft(), m_art->Png(items::kLogo, ratio));
    PaintOutlinedTitle(painter, {texts::kBannerTitle, PixelFont(kVerdana, layout::kTitleFontPx, true),
                                 layout::kTitleOutlineColour, layout::kTitleOutlineOffsets, layout::kTitleColour,
                                 layout::kTitlePosition});
    return banner;
}

// The default web browser shows the home page; a failure to start one shows nothing.
void GalleryWindow::OpenHomePage() { QDesktopServices::openUrl(m_site.homeUrl); }

// --- The browser: the gallery page, its check and the picture clicks --------

void GalleryWindow::BuildBrowser() {
    m_browserHolder = new QWidget(this);
    m_browserHolder->setObjectName(QStringLiteral("browserHolder"));
    m_browserHolder->setGeometry(layout::kBrowserPanelRect);
    FillBackground(m_browserHolder, layout::kBrowserPanelColour);

    m_browserView = new QWebEngineView(m_browserHolder);
    m_browserView->setObjectName(QStringLiteral("browserView"));
    m_browserView->setGeometry(layout::kBrowserRect);
    m_page = new GalleryPage(m_site.pageUrl, m_browserView);
    m_linkHighlight = new PictureLinkHighlight(m_page);
    // A failed load leaves an empty page: the browser's own error page names
    // the host it could not reach and would pass for the gallery.
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    m_browserView->setPage(m_page);

    // A picture link's navigation is cancelled (GalleryPage): the page stays,
    // and no new page loads under the cover.
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
        if (load.status() != QWebEngineLoadingInfo::LoadStartedStatus || IsPictureLink(load.url().toString())) return;
        m_documentComplete = false;
        ++m_loadNumber;
        UpdateCover();
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, &GalleryWindow::CheckPage);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        close();
        emit browserEnded();
    });
    // Queued: the download starts from the event loop, after the browser has
    // cancelled the navigation.
    connect(m_page, &GalleryPage::pictureClicked, this, &GalleryWindow::FetchPicture, Qt::QueuedConnection);

    m_browserView->load(m_site.pageUrl);
}

// The page is the gallery only when its body carries the gallery's host name.
void GalleryWindow::CheckPage() {
    const int load = m_loadNumber;
    m_page->runJavaScript(kBodyHtmlScript, [this, load](const QVariant& bodyHtml) {
        if (load != m_loadNumber) return;
        m_loadingCover->SetRetryShown(!PageCarriesHost(bodyHtml.toString(), m_site.hostName));
        m_documentComplete = true;
        UpdateCover();
    });
}

// The download runs on the event loop: the window stays painted and
// answering meanwhile, and further picture clicks do nothing. A picture that
// arrives within a moment is made into the puzzle at once; a slower one gets
// the cover over the page and the busy cursor once the moment has passed.
void GalleryWindow::FetchPicture(const QUrl& url) {
    if (!isVisible() || m_download) return;  // a click queued behind the one that closed the window, or a second one
    m_download = new PictureDownload(url.toString(QUrl::FullyEncoded), this);
    m_pictureName = m_linkHighlight->PictureName(url);
    // Queued: the slot frees the download, which must not happen inside its own signal.
    connect(m_download, &PictureDownload::ended, this, &GalleryWindow::PictureArrived, Qt::QueuedConnection);
    // A child of the download, so it goes with the download; precise, as a
    // coarse timer may fire up to 5 % early.
    auto* slowDownload = new QTimer(m_download);
    slowDownload->setSingleShot(true);
    slowDownload->setTimerType(Qt::PreciseTimer);
    connect(slowDownload, &QTimer::timeout, this, [this] {
        if (!m_download->Ended()) ShowDownloading(true);
    });
    slowDownload->start(kQuickDownloadWait);
}

// A failed download closes the window silently. Bytes the maker refuses keep
// it open, the maker having shown the error box.
void GalleryWindow::PictureArrived() {
    if (!m_download || !m_download->Ended()) return;  // the notice of a download already handled
    const std::optional<QByteArray> picture = m_download->Picture();
    EndDownload();
    if (!isVisible()) return;  // closed meanwhile: the board stays as it is
    if (picture && !m_makePuzzle(*picture, m_pictureName)) return;
    close();
}

void GalleryWindow::EndDownload() {
    delete std::exchange(m_download, nullptr);
    ShowDownloading(false);
}

void GalleryWindow::ShowDownloading(bool downloading) {
    if (downloading == m_showingDownload) return;
    m_showingDownload = downloading;
    m_loadingCover->SetDownloading(downloading);
    if (downloading)
        QApplication::setOverrideCursor(kDownloadCursor);
    else
        QApplication::restoreOverrideCursor();
    UpdateCover();
}

// --- The loading cover: when it shows, and the retry ------------------------

void GalleryWindow::BuildLoadingCover() {
    m_loadingCover = new LoadingCover(m_browserHolder);
    m_loadingCover->setObjectName(QStringLiteral("loadingCover"));
    m_loadingCover->raise();
    connect(m_loadingCover, &LoadingCover::retryClicked, this, &GalleryWindow::LoadGalleryAgain);
}

// The cover hides the browser while a page loads, while the retry text shows
// and while a picture downloads. Every change of these three comes here at
// once, so nothing needs to look again later: a window that waits sleeps.
void GalleryWindow::UpdateCover() {
    m_loadingCover->setVisible(m_showingDownload || !m_documentComplete || m_loadingCover->RetryShown());
}

void GalleryWindow::LoadGalleryAgain() {
    m_documentComplete = false;  // the cover stays up until the new page is checked
    UpdateCover();
    // At the gallery's own address a load would only jump to the fragment
    // inside the failed page: no request, no load. Asking anew takes a reload.
    if (m_browserView->url().matches(m_site.pageUrl, QUrl::RemoveFragment))
        m_page->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    else
        m_browserView->load(m_site.pageUrl);
}

// Centred in the usable area of its owner's screen: its banner and close
// button never under a top panel.
void GalleryWindow::CentreOnScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) move(CentredStartPlace(screen->availableGeometry(), layout::kWindowSize));
}

}  // namespace tilora
