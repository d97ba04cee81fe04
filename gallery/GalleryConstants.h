// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Fixed values of the picture gallery: the download's settings, the picture
// links, the built-in demo gallery's server and the window's timing. The
// window's layout, texts and artwork item names: GalleryWindowLayout.h,
// GalleryWindowTexts.h, GalleryWindowArtItems.h.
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

// --- Accessibility -----------------------------------------------------------
// Qt WebEngine on Linux builds no accessible tree of its pages, even for an
// active screen reader, unless this variable is set (to any value).
inline constexpr char kBrowserAccessibilityVariable[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";

// --- The embedded browser's start --------------------------------------------
// Chromium's sandbox is off when this variable is set (to any value), or with
// the flag among those of the flags variable or of the program's arguments
// after the marker; it refuses the administrator's account otherwise.
inline constexpr char kDisableSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";
inline constexpr char kBrowserFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
inline const QString kBrowserArgumentsMarker = QStringLiteral("--webEngineArgs");
inline const QString kNoSandboxFlag = QStringLiteral("--no-sandbox");

// --- The window's timing ---------------------------------------------------
// How long after a picture click the window starts to show that it
// downloads: a picture that arrives within a moment becomes the puzzle
// without a flash of the cover.
inline constexpr auto kQuickDownloadWait = 100ms;
// The pointer over the window while a picture downloads.
inline constexpr Qt::CursorShape kDownloadCursor = Qt::BusyCursor;

// --- The window kept between openings ---------------------------------------
// The gallery window and its browser (its page and renderer process) are kept
// ready only for a while: one made for a pointer resting on "Pobierz" without
// a press is let go this long after it was made, and one that has closed is
// kept this long for a quick second opening (a child often wants another
// picture at once), then let go with its memory.
inline constexpr auto kPreparedKeepTime = 10s;
inline constexpr auto kClosedKeepTime = 2min;

}  // namespace tilora::gallery
