// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery window tests' fixture, shared by their files: a loopback server
// with the demo site and test pages, and a window opened over it whose
// make-puzzle callback notes what it is handed.
#include "gallery/GalleryWindow.h"
#include "gallery/tests/GalleryWindowDriver.h"
#include "gallery/tests/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

namespace tilora {

inline const QString kSiteDir = QStringLiteral(TILORA_SITE_DIR);

// A page of the test's own, carrying the server's host name, with links at fixed places.
inline const QByteArray kLinksPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
  body { margin: 0; height: 3000px; }
  a { position: absolute; left: 40px; width: 200px; height: 40px; display: block; background: #ddd; }
</style></head><body>
<p style="position:absolute;left:300px;top:10px">127.0.0.1</p>
<a id="blank" style="top:20px" href="/tapetki/rybka.jpg" target="_blank">nowe okno</a>
<a id="missing" style="top:80px" href="/tapetki/brak.jpg">brak</a>
<a id="broken" style="top:140px" href="/tapetki/zepsuty.jpg">zepsuty</a>
<a id="blankpage" style="top:200px" href="/testy/inna.html" target="_blank">inna strona</a>
<script>
  window.seen = [];
  document.addEventListener("mousedown", e => seen.push("mousedown" + e.button));
  document.addEventListener("contextmenu", e => seen.push("contextmenu"));
  document.addEventListener("keydown", e => seen.push("keydown"));
  document.addEventListener("wheel", e => seen.push("wheel"));
</script>
</body></html>)";

// The window tests' server: the demo gallery site and the pages of the tests.
class GalleryWindowTest : public ::testing::Test {
protected:
    testkit::HttpReply Route(const testkit::HttpRequest& request) {
        if (request.path == "/bez-hosta/") {
            const QByteArray body = carryHostOnRetry && ++pagesWithoutHost > 1 ? "<p>127.0.0.1</p>" : "<p>Strona zastępcza</p>";
            return {200, "text/html; charset=utf-8", "<html><body>" + body + "</body></html>", {}, false, -1};
        }
        if (request.path == "/testy/") return {200, "text/html; charset=utf-8", kLinksPage, {}, false, -1};
        if (request.path == "/tapetki/zepsuty.jpg")
            return {200, "text/html", "<html><body>Błąd serwera</body></html>", {}, false, -1};
        return testkit::FileReply(kSiteDir, request.path);
    }

    // Opens the gallery window non-blocking (the program opens it modally).
    GalleryWindow* Open(const GallerySite& site) {
        return testkit::OpenGallery(site, testkit::JpegOnlyMaker(made, refusals));
    }

    bool carryHostOnRetry = false;
    std::atomic<int> pagesWithoutHost{0};
    testkit::LoopbackHttpServer server{[this](const testkit::HttpRequest& request) { return Route(request); }};
    QList<QByteArray> made;  // what the make-puzzle callback received
    QStringList refusals;    // the errors it reported
};

}  // namespace tilora
