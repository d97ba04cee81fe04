// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The demo gallery site within a child's reach, served by the built-in server
// to the real embedded browser under X. The view cannot scroll, so every
// picture link of the demo site must lie wholly inside the part of the page
// the window shows, big enough to hit and apart from its neighbours.
#include "gallery/GalleryWindow.h"
#include "gallery/SiteServer.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/GalleryWindowDriver.h"
#include "gallery/tests/GalleryWindowFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWebEngineView>

#include <algorithm>

namespace tilora {
namespace {

using testkit::Child;
using testkit::Click;
using testkit::Evaluate;
using testkit::kLoadTimeoutMs;
using testkit::PagePoint;
using testkit::WaitForGallery;
using testkit::WaitUntil;

constexpr QSize kSmallestTarget{120, 90};
constexpr int kSmallestGap = 8;

const QString kPictureLinkRects = QStringLiteral(
    "Array.from(document.querySelectorAll('a'))"
    ".filter(a => a.pathname.startsWith('/tapetki/') && a.pathname.endsWith('.jpg'))"
    ".map(a => { const r = a.getBoundingClientRect(); return [a.getAttribute('href'), r.left, r.top, r.width, r.height]; })");

// The part of the view that the browser panel lets show, in page pixels.
QRect VisiblePartOfView(const QWebEngineView* view) {
    const QWidget* panel = view->parentWidget();
    return view->rect() & QRect(view->mapFrom(panel, QPoint(0, 0)), panel->size());
}

// The distance between two rectangles that do not overlap; 0 when they touch or overlap.
int Gap(const QRectF& a, const QRectF& b) {
    const qreal across = std::max(b.left() - a.right(), a.left() - b.right());
    const qreal down = std::max(b.top() - a.bottom(), a.top() - b.bottom());
    return int(std::max<qreal>({across, down, 0}));
}

TEST_F(GalleryWindowTest, EveryDemoPictureLiesInsideTheViewAndTheLastOneMakesAPuzzle) {
    const SiteServer demo(kSiteDir);
    QPointer<GalleryWindow> window = Open(GallerySiteAt(demo.RootUrl().toString()));
    WaitForGallery(window);
    const auto* view = Child<QWebEngineView>(window, "browserView");
    const QRect visible = VisiblePartOfView(view);

    struct Link {
        QString href;
        QRectF rect;
    };
    QList<Link> links;
    for (const QVariant& entry : Evaluate(window, kPictureLinkRects).toList()) {
        const QVariantList values = entry.toList();
        links.append({values.value(0).toString(), QRectF(values.value(1).toDouble(), values.value(2).toDouble(),
                                                         values.value(3).toDouble(), values.value(4).toDouble())});
    }
    const qsizetype pictures = QDir(kSiteDir + "/tapetki").entryList({"*.jpg"}, QDir::Files).size();
    ASSERT_GT(pictures, 0);
    ASSERT_EQ(links.size(), pictures) << "not every picture of the site has its link";
    for (qsizetype i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        SCOPED_TRACE(link.href.toStdString());
        EXPECT_TRUE(QRectF(visible).contains(link.rect))
            << link.rect.x() << "," << link.rect.y() << " " << link.rect.width() << "x" << link.rect.height();
        EXPECT_GE(link.rect.width(), kSmallestTarget.width());
        EXPECT_GE(link.rect.height(), kSmallestTarget.height());
        for (qsizetype j = i + 1; j < links.size(); ++j)
            EXPECT_GE(Gap(link.rect, links[j].rect), kSmallestGap) << "too close to " << links[j].href.toStdString();
    }

    // The last picture, clicked where the child sees it, becomes the puzzle.
    Click(window, PagePoint(window, links.back().rect.center().toPoint()));
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    QFile picture(kSiteDir + links.back().href);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made.front(), picture.readAll());
}

}  // namespace
}  // namespace tilora
