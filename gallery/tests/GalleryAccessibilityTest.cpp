// The gallery window's controls as assistive technology sees them through
// Qt's accessibility interface: named in Polish from the window's texts,
// buttons, and their press actions doing what a click does.
#include "common/tests/UrlRecorder.h"
#include "gallery/GalleryWindow.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/GalleryWindowDriver.h"
#include "gallery/tests/GalleryWindowFixture.h"
#include "gallery/tests/LoopbackSite.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace tilora {
namespace {

using testkit::Child;
using testkit::kLoadTimeoutMs;
using testkit::SiteOn;
using testkit::WaitForGallery;
using testkit::WaitUntil;

void Press(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// One window whose page lacks the host name, so that the retry text shows.
TEST_F(GalleryWindowTest, ControlsAreNamedButtonsThatAssistiveTechnologyPresses) {
    carryHostOnRetry = true;
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/bez-hosta/"));
    auto* retry = Child<QAbstractButton>(window, "retryText");
    ASSERT_TRUE(WaitUntil([&] { return retry->isVisible(); }, kLoadTimeoutMs));
    testkit::UrlRecorder browser;

    const struct {
        const char* objectName;
        QString name;
        std::function<void()> expectPressed;
    } cases[] = {
        {"logo", QStringLiteral("Strona internetowa"),
         [&] {
             // A press returns at once; the click follows from the event loop.
             EXPECT_TRUE(WaitUntil([&] { return !browser.opened.isEmpty(); }, kLoadTimeoutMs));
             EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(server.Url("/"))});
         }},
        {"retryText", QStringLiteral("Nie można połączyć się z serwerem obrazków, upewnij się czy masz połączenie "
                       "z internetem i spróbuj ponownie, kliknij tutaj."),
         [&] {
             EXPECT_TRUE(WaitUntil([&] { return retry->isHidden(); }, kLoadTimeoutMs));
             WaitForGallery(window);
             EXPECT_EQ(pagesWithoutHost, 2);
         }},
        {"closeButton", QStringLiteral("Zamknij"), [&] { EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        ASSERT_FALSE(window.isNull());
        auto* control = Child<QWidget>(window, c.objectName);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        Press(control);
        c.expectPressed();
    }
}

}  // namespace
}  // namespace tilora
