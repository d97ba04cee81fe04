#include "gallery/GalleryWindow.h"

#include "art/BuiltInStores.h"
#include "art/ItemImages.h"
#include "common/widgets/ClickableLabel.h"
#include "gallery/DownloadToStream.h"
#include "gallery/GalleryConstants.h"
#include "gallery/GalleryInputFilter.h"
#include "gallery/GalleryPage.h"
#include "gallery/GalleryRules.h"
#include "gallery/PictureDownload.h"
#include "gallery/WindowMoveBanner.h"
#include "store/Store.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <optional>
#include <utility>

namespace tilora {

using namespace gallery;

namespace {

const QString kBodyHtmlScript = QStringLiteral("document.body ? document.body.innerHTML : ''");

QFont InfoFont() {
    QFont font(kDefaultFontFamily, kInfoFontPoints);
    font.setBold(true);
    return font;
}

QLabel* MakeInfoLabel(QLabel* label, const QRect& geometry, const QString& text) {
    label->setGeometry(geometry);
    label->setFixedSize(geometry.size());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(InfoFont());
    label->setText(text);
    return label;
}

void FillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The title in light letters with a one-pixel dark outline on the diagonals.
void PaintTitle(QPainter& painter) {
    QFont font(kTitleFontFamily, kTitleFontPoints);
    font.setBold(true);
    painter.setFont(font);
    const auto drawAt = [&](const QPoint& corner) {
        painter.drawText(QRect(corner, QSize(kWindowSize.width(), kBannerRect.height())),
                         Qt::AlignLeft | Qt::AlignTop, kTitle);
    };
    painter.setPen(kTitleOutlineColour);
    for (const QPoint& corner : kTitleOutlineOffsets) drawAt(corner);
    painter.setPen(kTitleColour);
    drawAt(kTitlePosition);
}

}  // namespace

GalleryWindow::GalleryWindow(MakePuzzleFromJpeg makePuzzle, QWidget* owner, const GallerySite& site)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_makePuzzle(std::move(makePuzzle)), m_site(site) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(kWindowSize);
    setFont(QFont(kDefaultFontFamily, kDefaultFontPoints));
    FillBackground(this, kWindowColour);

    Grafika = new Store(this);
    LoadGrafikaStore(*Grafika);

    BuildBrowser();
    BuildBanner();
    BuildLoadingCover();

    // No context menu in the page, whatever opens it (right double-click, menu key, long touch).
    WebKolorowanki->setContextMenuPolicy(Qt::NoContextMenu);
    ApplicationEvents = new GalleryInputFilter(WebKolorowanki, this);
    qApp->installEventFilter(ApplicationEvents);

    info = new QTimer(this);
    info->setObjectName(QStringLiteral("info"));
    info->setInterval(kCoverTimerInterval);
    connect(info, &QTimer::timeout, this, &GalleryWindow::infoTimer);
    info->start();

    WebKolorowanki->setFocus();
    CentreOnScreen();
}

GalleryWindow::~GalleryWindow() {
    if (m_download) EndDownload();  // closed while downloading: the download is cancelled
    qApp->removeEventFilter(ApplicationEvents);
    // The browser goes first, while the labels its pending page checks touch still exist.
    delete WebKolorowanki;
    WebKolorowanki = nullptr;
}

void GalleryWindow::BuildBanner() {
    Gora = new WindowMoveBanner(this);
    Gora->setObjectName(QStringLiteral("Gora"));
    Gora->setGeometry(kBannerRect);
    QImage banner = LoadBitmapItem(*Grafika, kBannerItem).convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&banner);
        painter.drawImage(kLogoRect.topLeft(), LoadPngItem(*Grafika, kLogoItem));
        PaintTitle(painter);
    }
    Gora->setPixmap(QPixmap::fromImage(banner));

    zamknij = new ClickableLabel(this);
    zamknij->setObjectName(kCloseButtonName);
    zamknij->setGeometry(kCloseButtonRect);
    zamknij->setCursor(Qt::PointingHandCursor);
    ShowArt(kCloseButtonName + kArtNormalSuffix, zamknij);
    connect(zamknij, &ClickableLabel::clicked, this, &QWidget::close);
    connect(zamknij, &ClickableLabel::entered, this, [this] { ShowArt(kCloseButtonName + kArtHoverSuffix, zamknij); });
    connect(zamknij, &ClickableLabel::left, this, [this] { ShowArt(kCloseButtonName + kArtNormalSuffix, zamknij); });

    // No picture of its own: the logo painted into the banner shows through.
    logo = new ClickableLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(kLogoRect);
    logo->setCursor(Qt::PointingHandCursor);
    connect(logo, &ClickableLabel::clicked, this, &GalleryWindow::logoClick);
}

void GalleryWindow::BuildBrowser() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kBrowserPanelRect);
    FillBackground(Panel1, kBrowserPanelColour);

    WebKolorowanki = new QWebEngineView(Panel1);
    WebKolorowanki->setObjectName(QStringLiteral("WebKolorowanki"));
    WebKolorowanki->setGeometry(kBrowserRect);
    m_page = new GalleryPage(m_site.pageUrl, WebKolorowanki);
    // A failed load leaves an empty page: the browser's own error page names
    // the host it could not reach and would pass for the gallery.
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    WebKolorowanki->setPage(m_page);

    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        m_documentComplete = false;
        ++m_loadNumber;
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, &GalleryWindow::CheckPage);
    // Queued: the download starts from the event loop, after the browser has
    // cancelled the navigation.
    connect(m_page, &GalleryPage::pictureClicked, this, &GalleryWindow::FetchPicture, Qt::QueuedConnection);

    WebKolorowanki->load(m_site.pageUrl);
}

void GalleryWindow::BuildLoadingCover() {
    PanelLaduj = new QWidget(Panel1);
    PanelLaduj->setObjectName(QStringLiteral("PanelLaduj"));
    PanelLaduj->setGeometry(kCoverRect);
    FillBackground(PanelLaduj, kCoverColour);

    InfoT = MakeInfoLabel(new QLabel(PanelLaduj), kLoadingTextRect, kLoadingText);
    InfoT->setObjectName(QStringLiteral("InfoT"));

    InfoN = new ClickableLabel(PanelLaduj);
    MakeInfoLabel(InfoN, kRetryTextRect, kRetryText);
    InfoN->setObjectName(QStringLiteral("InfoN"));
    InfoN->setWordWrap(true);
    InfoN->setCursor(Qt::PointingHandCursor);
    QPalette palette = InfoN->palette();
    palette.setColor(QPalette::WindowText, kRetryTextColour);
    InfoN->setPalette(palette);
    InfoN->hide();
    connect(InfoN, &ClickableLabel::clicked, this, &GalleryWindow::InfoNClick);

    PanelLaduj->raise();
}

void GalleryWindow::CentreOnScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame(QPoint(), kWindowSize);
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void GalleryWindow::ShowArt(const QString& name, QLabel* image) {
    image->setPixmap(QPixmap::fromImage(LoadBitmapItem(*Grafika, name + QStringLiteral(".bmp"))));
}

// The download runs on a worker thread. A picture that arrives within a
// moment is made into the puzzle at once; a slower one leaves the window
// painted and answering meanwhile, with the cover over the page, the busy
// cursor, and further picture clicks doing nothing.
void GalleryWindow::FetchPicture(const QUrl& url) {
    if (!isVisible() || m_download) return;  // a click queued behind the one that closed the window, or a second one
    m_download = new PictureDownload(url.toString(QUrl::FullyEncoded), this);
    // Queued to this window: the puzzle is made here, on the user-interface
    // thread, and an error it raises reaches the application's error handler
    // like that of any other event handler.
    connect(m_download, &PictureDownload::ended, this, &GalleryWindow::PictureArrived, Qt::QueuedConnection);
    if (m_download->WaitForEnd(kQuickDownloadWait)) {
        PictureArrived();
        return;
    }
    ShowDownloading(true);
}

void GalleryWindow::PictureArrived() {
    if (!m_download || !m_download->Ended()) return;  // the notice of a download already handled
    const std::optional<QByteArray> picture = m_download->Picture();
    EndDownload();
    if (!isVisible()) return;  // closed meanwhile: the board stays as it is
    // Making the puzzle may throw (bytes that are no picture): the error leaves
    // here and the window stays open. A failed download closes it silently.
    if (picture) m_makePuzzle(*picture);
    close();
}

void GalleryWindow::EndDownload() {
    delete std::exchange(m_download, nullptr);
    ShowDownloading(false);
}

void GalleryWindow::ShowDownloading(bool downloading) {
    if (downloading == m_showingDownload) return;
    m_showingDownload = downloading;
    InfoT->setText(downloading ? kDownloadingText : kLoadingText);
    if (downloading) {
        PanelLaduj->show();
        QApplication::setOverrideCursor(kDownloadCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

// The page is the gallery only when its body carries the gallery's host name.
void GalleryWindow::CheckPage() {
    const int load = m_loadNumber;
    m_page->runJavaScript(kBodyHtmlScript, [this, load](const QVariant& bodyHtml) {
        if (load != m_loadNumber) return;
        InfoN->setVisible(!PageCarriesHost(bodyHtml.toString(), m_site.hostName));
        m_documentComplete = true;
    });
}

// The cover hides the browser while a page loads, while the retry text shows
// and while a picture downloads.
void GalleryWindow::infoTimer() {
    PanelLaduj->setVisible(m_download || !m_documentComplete || !InfoN->isHidden());
}

void GalleryWindow::InfoNClick() {
    InfoN->hide();
    m_documentComplete = false;  // the cover stays up until the new page is checked
    // At the gallery's own address a load would only jump to the fragment
    // inside the failed page: no request, no load. Asking anew takes a reload.
    if (WebKolorowanki->url().matches(m_site.pageUrl, QUrl::RemoveFragment))
        m_page->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    else
        WebKolorowanki->load(m_site.pageUrl);
}

// The default web browser shows the home page; a failure to start one shows nothing.
void GalleryWindow::logoClick() { QDesktopServices::openUrl(m_site.homeUrl); }

}  // namespace tilora
