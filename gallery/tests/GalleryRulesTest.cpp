// Which navigations are picture clicks, which of them may be downloaded, and
// which pages count as the gallery.
#include "gallery/GalleryRules.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace tilora {
namespace {

TEST(GalleryRules, PictureLinksAndWhichOfThemAreFetched) {
    const struct {
        const char* address;
        bool pictureLink;
        bool fetched;
    } cases[] = {
        {"http://localhost:8642/tapetki/slonce.jpg", true, true},
        {"https://LOCALHOST/tapetki/slonce.jpg", true, true},
        {"http://localhost/tapetki/slonce.JPG", false, false},          // capital extension: a page like any other
        {"http://localhost/obrazki/slonce.jpg", false, false},          // outside the picture folder
        {"http://localhost/tapetki/", false, false},
        {"http://elsewhere.example/tapetki/slonce.jpg", true, false},   // other server: cancelled, not fetched
        {"file:///home/child/tapetki/slonce.jpg", true, false},         // local file: cancelled, not read
        {"ftp://localhost/tapetki/slonce.jpg", true, false},
        {"http://localhost.example/tapetki/a.jpg", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const QUrl url(QString::fromLatin1(c.address));
        EXPECT_EQ(IsPictureLink(url.toString()), c.pictureLink);
        EXPECT_EQ(IsPictureLink(url.toString()) && MayFetchPicture(url, QStringLiteral("localhost")), c.fetched);
    }
}

TEST(GalleryRules, PageIsTheGalleryOnlyWhenItsBodyCarriesTheHostName) {
    EXPECT_TRUE(PageCarriesHost("<p>Galeria <span>localhost</span></p>", "localhost"));
    EXPECT_FALSE(PageCarriesHost("<p>Galeria <span>LOCALHOST</span></p>", "localhost"));
    EXPECT_FALSE(PageCarriesHost("", "localhost"));
    EXPECT_FALSE(PageCarriesHost("<p>anything</p>", ""));
}

}  // namespace
}  // namespace tilora
