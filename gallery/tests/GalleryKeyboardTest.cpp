// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery window by keyboard, with the real embedded browser under X: the
// page itself gets no key; the arrows move a highlight through its picture
// links, Enter picks the highlighted picture as a click does, Escape closes.
#include "gallery/GalleryWindow.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/GalleryWindowDriver.h"
#include "gallery/tests/LoopbackHttpServer.h"
#include "gallery/tests/LoopbackSite.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>

namespace tilora {
namespace {

using testkit::Child;
using testkit::Click;
using testkit::Evaluate;
using testkit::HttpReply;
using testkit::HttpRequest;
using testkit::kLoadTimeoutMs;
using testkit::kQuietMs;
using testkit::LoopbackHttpServer;
using testkit::PagePoint;
using testkit::RunEventLoopFor;
using testkit::SiteOn;
using testkit::WaitForGallery;
using testkit::WaitUntil;

const QString kSiteDir = QStringLiteral(TILORA_SITE_DIR);

// Picture links out of reading order in the document, between a link that is
// no picture and a hidden one; "d" points at another server.
QByteArray KeysPage(quint16 otherPort) {
    return QByteArray(R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
  body { margin: 0; height: 3000px; }
  a { position: absolute; width: 200px; height: 60px; display: block; background: #ddd; }
</style></head><body>
<p style="position:absolute;left:600px;top:10px">127.0.0.1</p>
<a id="c" style="left:40px;top:140px" href="/tapetki/c.jpg">c</a>
<a id="b" style="left:300px;top:20px" href="/tapetki/b.jpg">b</a>
<a id="strona" style="left:40px;top:260px" href="/inna/">strona</a>
<a id="a" style="left:40px;top:24px" href="/tapetki/a.jpg">a</a>
<a id="ukryty" style="display:none" href="/tapetki/ukryty.jpg">ukryty</a>
<a id="d" style="left:300px;top:140px" href="http://127.0.0.1:PORT/tapetki/d.jpg">d</a>
<script>
  window.seen = [];
  document.addEventListener("keydown", e => seen.push("keydown"));
</script>
</body></html>)")
        .replace("PORT", QByteArray::number(otherPort));
}

class GalleryKeyboardTest : public ::testing::Test {
protected:
    HttpReply Route(const HttpRequest& request) {
        if (request.path == "/klawisze/") return {200, "text/html; charset=utf-8", KeysPage(other.Port()), {}, false, -1};
        if (request.path == "/tapetki/c.jpg") return {200, "image/jpeg", "\xFF\xD8 c", {}, false, -1};
        return testkit::FileReply(kSiteDir, request.path);
    }

    QPointer<GalleryWindow> Open(const QString& pagePath) {
        QPointer<GalleryWindow> window = testkit::OpenGallery(SiteOn(server, pagePath), testkit::JpegOnlyMaker(made, refusals));
        WaitForGallery(window);
        return window;
    }

    // The ids of the links drawn with the highlight: a thick bright outline.
    static QString Highlighted(QWidget* window) {
        return Evaluate(window, "Array.from(document.links).filter(a => { const s = getComputedStyle(a);"
                                " return s.outlineStyle === 'solid' && s.outlineWidth === '6px'"
                                " && s.outlineColor === 'rgb(255, 64, 0)'; }).map(a => a.id).join()")
            .toString();
    }

    static void Press(QWidget* window, Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }

    LoopbackHttpServer other{[](const HttpRequest&) { return HttpReply{200, "image/jpeg", "\xFF\xD8 d", {}, false, -1}; }};
    LoopbackHttpServer server{[this](const HttpRequest& request) { return Route(request); }};
    QList<QByteArray> made;
    QStringList refusals;
};

// Left and Right go in reading order, Up and Down to the row above and below;
// each stays at its end. The highlighted link has the page's focus, where a
// screen reader reads it.
TEST_F(GalleryKeyboardTest, ArrowsMoveTheHighlightOverThePicturesGridAndStopAtTheEnds) {
    QPointer<GalleryWindow> window = Open(QStringLiteral("/klawisze/"));
    Click(window, PagePoint(window, QPoint(700, 400)));  // the keyboard's focus inside the page
    EXPECT_EQ(Highlighted(window), "");

    const struct {
        Qt::Key key;
        const char* highlighted;
    } steps[] = {
        {Qt::Key_Right, "a"}, {Qt::Key_Right, "b"}, {Qt::Key_Down, "d"},
        {Qt::Key_Down, "d"},  // no row below
        {Qt::Key_Left, "c"},  {Qt::Key_Right, "d"},
        {Qt::Key_Right, "d"},  // the last stays
        {Qt::Key_Left, "c"},  {Qt::Key_Up, "a"},
        {Qt::Key_Up, "a"},  // no row above
        {Qt::Key_Right, "b"}, {Qt::Key_Left, "a"},
        {Qt::Key_Left, "a"},  // the first stays
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << "key " << step.key << " to " << step.highlighted);
        Press(window, step.key);
        // Each key's highlight shows before the next key counts.
        EXPECT_TRUE(WaitUntil([&] { return Highlighted(window) == QLatin1String(step.highlighted); }, kLoadTimeoutMs))
            << Highlighted(window).toStdString();
        EXPECT_EQ(Evaluate(window, "document.activeElement.id").toString(), QLatin1String(step.highlighted));
    }
    EXPECT_EQ(Evaluate(window, "window.seen.join(',')").toString(), "") << "the page got a key";
    EXPECT_TRUE(made.isEmpty());
    testkit::CloseAndWait(window);
}

TEST_F(GalleryKeyboardTest, EnterPicksTheHighlightedPictureAsAClickDoes) {
    QPointer<GalleryWindow> window = Open(QStringLiteral("/tapetki/#tapetki"));
    const QString second = Evaluate(window, "document.querySelectorAll('.obrazek a')[1].getAttribute('href')").toString();
    ASSERT_TRUE(second.endsWith(".jpg"));
    Press(window, Qt::Key_Right);
    Press(window, Qt::Key_Right);
    ASSERT_TRUE(WaitUntil([&] { return Evaluate(window, "document.querySelectorAll('.obrazek a')[1].style.outline")
                                            .toString()
                                            .contains("solid"); },
                          kLoadTimeoutMs));
    Press(window, Qt::Key_Return);

    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    QFile picture(kSiteDir + second);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(made, QList<QByteArray>{picture.readAll()});
}

TEST_F(GalleryKeyboardTest, EnterOnAPictureOfAnotherServerIsRefusedAsAClickIs) {
    QPointer<GalleryWindow> window = Open(QStringLiteral("/klawisze/"));
    for (int step = 0; step < 4; ++step) Press(window, Qt::Key_Right);
    ASSERT_TRUE(WaitUntil([&] { return Highlighted(window) == "d"; }, kLoadTimeoutMs));
    Press(window, Qt::Key_Enter);
    RunEventLoopFor(kQuietMs);
    EXPECT_TRUE(other.Requests().isEmpty());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(Child<QWebEngineView>(window, "browserView")->url().path(), "/klawisze/");

    // The picture beside it, on the gallery's server, is picked.
    Press(window, Qt::Key_Left);
    ASSERT_TRUE(WaitUntil([&] { return Highlighted(window) == "c"; }, kLoadTimeoutMs));
    Press(window, Qt::Key_Enter);
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    EXPECT_EQ(made, QList<QByteArray>{"\xFF\xD8 c"});
}

TEST_F(GalleryKeyboardTest, EscapeClosesTheWindowAsItsCloseButtonDoes) {
    QPointer<GalleryWindow> window = Open(QStringLiteral("/klawisze/"));
    Click(window, PagePoint(window, QPoint(700, 400)));
    Press(window, Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    EXPECT_TRUE(made.isEmpty());
}

}  // namespace
}  // namespace tilora
