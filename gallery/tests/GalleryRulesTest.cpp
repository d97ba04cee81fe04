// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Which navigations are picture clicks, which of them may be downloaded, and
// which pages count as the gallery.
#include "gallery/GalleryRules.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace tilora {
namespace {

// The gallery site here is http://localhost:8642/.
TEST(GalleryRules, PictureLinksAndWhichOfThemAreFetched) {
    const QUrl site(QStringLiteral("http://localhost:8642/"));
    const struct {
        const char* address;
        bool pictureLink;
        bool fetched;
    } cases[] = {
        {"http://localhost:8642/tapetki/slonce.jpg", true, true},
        {"http://LOCALHOST:8642/tapetki/slonce.jpg", true, true},
        {"http://localhost/tapetki/slonce.JPG", false, false},          // capital extension: a page like any other
        {"http://localhost:8642/obrazki/slonce.jpg", false, false},     // outside the picture folder
        {"http://localhost:8642/tapetki/", false, false},
        {"http://localhost/tapetki/slonce.jpg", true, false},           // the host's default port: another service
        {"http://localhost:22/tapetki/slonce.jpg", true, false},        // another port on the gallery's host
        {"https://localhost:8642/tapetki/slonce.jpg", true, false},     // another scheme
        {"http://elsewhere.example/tapetki/slonce.jpg", true, false},   // other server: cancelled, not fetched
        {"file:///home/child/tapetki/slonce.jpg", true, false},         // local file: cancelled, not read
        {"ftp://localhost:8642/tapetki/slonce.jpg", true, false},
        {"http://localhost.example:8642/tapetki/a.jpg", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const QUrl url(QString::fromLatin1(c.address));
        EXPECT_EQ(IsPictureLink(url.toString()), c.pictureLink);
        EXPECT_EQ(IsPictureLink(url.toString()) && MayFetchPicture(url, site), c.fetched);
    }
}

// A site address without a port stands for the scheme's default port.
TEST(GalleryRules, DefaultPortsOfTheSiteAddress) {
    const struct {
        const char* site;
        const char* link;
        bool fetched;
    } cases[] = {
        {"http://galeria.example/", "http://galeria.example:80/tapetki/a.jpg", true},
        {"http://galeria.example:80/", "http://galeria.example/tapetki/a.jpg", true},
        {"https://galeria.example/", "https://galeria.example:443/tapetki/a.jpg", true},
        {"https://galeria.example/", "http://galeria.example:443/tapetki/a.jpg", false},
        {"http://galeria.example/", "http://galeria.example:8080/tapetki/a.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.link);
        EXPECT_EQ(MayFetchPicture(QUrl(QString::fromLatin1(c.link)), QUrl(QString::fromLatin1(c.site))), c.fetched);
    }
}

TEST(GalleryRules, RedirectsStayOnTheServerOrUpgradeToHttps) {
    const QUrl origin(QStringLiteral("http://localhost:8642/tapetki/a.jpg"));
    const struct {
        const char* target;
        bool followed;
    } cases[] = {
        {"http://localhost:8642/tapetki/b.jpg", true},
        {"http://LocalHost:8642/inne/b.jpg", true},
        {"https://localhost/tapetki/a.jpg", true},        // the upgrade to a secure connection
        {"https://localhost:443/tapetki/a.jpg", true},
        {"https://localhost:8643/tapetki/a.jpg", false},  // secure, but another service of the host
        {"http://localhost/tapetki/a.jpg", false},
        {"http://localhost:9000/tapetki/a.jpg", false},
        {"http://127.0.0.1:8642/tapetki/a.jpg", false},   // the same machine under another name
        {"http://elsewhere.example/tapetki/a.jpg", false},
        {"file:///etc/hostname", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(MayFollowRedirect(origin, QUrl(QString::fromLatin1(c.target))), c.followed);
    }
    // No downgrade: from https only to the same https server.
    const QUrl secure(QStringLiteral("https://localhost/tapetki/a.jpg"));
    EXPECT_FALSE(MayFollowRedirect(secure, QUrl(QStringLiteral("http://localhost/tapetki/a.jpg"))));
    EXPECT_TRUE(MayFollowRedirect(secure, QUrl(QStringLiteral("https://localhost:443/tapetki/b.jpg"))));
}

TEST(GalleryRules, PageIsTheGalleryOnlyWhenItsBodyCarriesTheHostName) {
    EXPECT_TRUE(PageCarriesHost("<p>Galeria <span>localhost</span></p>", "localhost"));
    EXPECT_FALSE(PageCarriesHost("<p>Galeria <span>LOCALHOST</span></p>", "localhost"));
    EXPECT_FALSE(PageCarriesHost("", "localhost"));
    EXPECT_FALSE(PageCarriesHost("<p>anything</p>", ""));
}

}  // namespace
}  // namespace tilora
