#pragma once
// Fixed values of the picture gallery: the download's settings, the window's
// layout, colours and texts.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <chrono>

namespace tilora::gallery {

using namespace std::chrono_literals;

// --- Download -------------------------------------------------------------
inline const QString kAgent = QStringLiteral("Tilora");
inline constexpr auto kReceiveTimeout = 10000ms;     // a read that waits this long without data fails
inline constexpr auto kQueryPause = 1000ms;          // pause after a failed availability query
inline constexpr int kMaxQueriesPerRead = 4;
inline constexpr qint64 kReadSize = 1024;            // bytes asked for by each read
inline constexpr long kMaxRedirects = 10;
inline constexpr const char* kAllowedProtocols = "http,https";
// The client keeps at most this many received bytes waiting for reads before
// it pauses the transfer.
inline constexpr qint64 kClientBufferLimit = 256 * 1024;
// The longest one wait on the server lasts before the client drives the
// transfer again.
inline constexpr auto kTransferPollSlice = 100ms;

// Hard limits of one picture download, whatever the server does: each one
// reached is a failed download.
inline constexpr auto kDownloadTimeLimit = 30000ms;           // from the request to the end of the body
inline constexpr qint64 kMaxPictureBytes = 64LL * 1024 * 1024;  // announced or counted body size
// A transfer slower than this many bytes per second for this long is given up.
inline constexpr long kLowSpeedBytesPerSecond = 300;
inline constexpr auto kLowSpeedTime = std::chrono::seconds(10);

// --- Picture links --------------------------------------------------------
inline const QString kHttpScheme = QStringLiteral("http");
inline const QString kHttpsScheme = QStringLiteral("https");
inline constexpr int kHttpDefaultPort = 80;
inline constexpr int kHttpsDefaultPort = 443;
inline const QString kPictureExtensionMarker = QStringLiteral(".jpg");
inline const QString kPictureFolderMarker = QStringLiteral("/tapetki/");

// --- The built-in demo gallery server ----------------------------------------
// It listens on this loopback address only, on a port the system chooses; the
// gallery's address names the same, so the page carries it as its host name.
inline constexpr char kLoopbackAddress[] = "127.0.0.1";
// What a request for a folder ("/" or "/tapetki/") gets: the folder's page.
inline const QString kFolderPage = QStringLiteral("index.html");
// The files it serves, by their suffix (case-insensitive); it serves no others.
inline constexpr struct {
    const char* suffix;
    const char* contentType;
} kServedTypes[] = {
    {"html", "text/html; charset=utf-8"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"png", "image/png"},
};
// The methods it answers; every other one gets 405 with this Allow header.
inline constexpr char kGetMethod[] = "GET";
inline constexpr char kHeadMethod[] = "HEAD";
inline constexpr char kAllowedMethods[] = "GET, HEAD";

// --- Window layout (pixels) -----------------------------------------------
inline constexpr QSize kWindowSize{644, 554};
inline const QColor kWindowColour{232, 232, 0};
inline const QString kDefaultFontFamily = QStringLiteral("Tahoma");
inline constexpr int kDefaultFontPoints = 8;

inline constexpr QRect kBannerRect{0, 0, 644, 49};
inline constexpr QRect kCloseButtonRect{596, 0, 48, 48};
inline constexpr QRect kLogoRect{394, 3, 151, 43};
inline constexpr QRect kBrowserPanelRect{2, 49, 640, 503};
inline const QColor kBrowserPanelColour{128, 128, 128};
// The browser is wider and taller than its panel and shifted left, so its
// scroll bars lie outside the panel and are never seen.
inline constexpr QRect kBrowserRect{-10, 0, 1042, 532};
inline constexpr QRect kCoverRect{0, 0, 641, 505};
inline const QColor kCoverColour{255, 255, 255};
inline constexpr QRect kLoadingTextRect{16, 252, 601, 16};
inline constexpr QRect kRetryTextRect{16, 288, 601, 49};
inline constexpr int kCoverFontPoints = 10;
inline const QColor kRetryTextColour{196, 98, 0};

inline constexpr auto kCoverTimerInterval = 100ms;
// How long a picture click waits for the download before the window shows
// that it downloads and goes on answering: a picture that arrives within a
// moment becomes the puzzle at once, without a flash of the cover.
inline constexpr auto kQuickDownloadWait = 100ms;
// The pointer over the window while a picture downloads.
inline constexpr Qt::CursorShape kDownloadCursor = Qt::BusyCursor;

// --- Banner title -----------------------------------------------------------
inline const QString kTitle = QStringLiteral("Obrazki");
inline const QString kTitleFontFamily = QStringLiteral("Verdana");
inline constexpr int kTitleFontPoints = 26;
inline const QColor kTitleOutlineColour{54, 54, 54};
inline const QColor kTitleColour{233, 233, 233};
// The dark copies, drawn in this order, then the light one on top.
inline constexpr QPoint kTitleOutlineOffsets[] = {{51, 4}, {49, 2}, {49, 4}, {51, 2}};
inline constexpr QPoint kTitlePosition{50, 3};

// --- Artwork item names -----------------------------------------------------
inline const QString kBannerItem = QStringLiteral("gora.bmp");
inline const QString kLogoItem = QStringLiteral("logo.png");
// The close button's pictures: this name, the normal or the lit suffix, ".bmp".
inline const QString kCloseButtonArt = QStringLiteral("zamknij");
inline const QString kArtNormalSuffix = QStringLiteral("0");
inline const QString kArtHoverSuffix = QStringLiteral("1");
inline const QString kBitmapExtension = QStringLiteral(".bmp");

// --- Texts --------------------------------------------------------------------
inline const QString kLoadingText = QStringLiteral("Pobieranie obrazków z serwera...");
inline const QString kDownloadingText = QStringLiteral("Pobieranie obrazka...");
inline const QString kRetryText = QStringLiteral(
    "Nie można połączyć się z serwerem obrazków, upewnij się czy masz połączenie "
    "z internetem i spróbuj ponownie, kliknij tutaj.");
// The built-in gallery server could not start; %1 says why.
inline const QString kCannotServeText = QStringLiteral("Nie można uruchomić galerii obrazków: %1");
inline const QString kNoSiteFolderText = QStringLiteral("brak plików galerii");
inline const QString kNoPortText = QStringLiteral("brak portu");
// Memory ran out while the gallery window was made or shown.
inline const QString kOutOfMemoryText = QStringLiteral("Za mało pamięci, aby pokazać galerię obrazków.");
// Names that assistive technology (a screen reader) says for the controls
// that show no text of their own; the retry text is named by its text.
inline const QString kCloseName = QStringLiteral("Zamknij");
inline const QString kHomePageName = QStringLiteral("Strona internetowa");

}  // namespace tilora::gallery
