// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery window as assistive technology sees it through Qt's
// accessibility interface: a window named "Obrazki"; its controls named in
// Polish from the window's texts, buttons, and their press actions doing what
// a click does; the page's picture links named by their pictures, the one a
// screen reader focuses picked by Enter.
#include "common/tests/UrlRecorder.h"
#include "gallery/GalleryWindow.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/GalleryWindowDriver.h"
#include "gallery/tests/GalleryWindowFixture.h"
#include "gallery/tests/LoopbackSite.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWebEngineView>

#include <functional>

namespace tilora {
namespace {

using testkit::Child;
using testkit::Evaluate;
using testkit::kLoadTimeoutMs;
using testkit::SiteOn;
using testkit::WaitForGallery;
using testkit::WaitUntil;

// Presses the control through its accessibility action, with no mouse event, as a screen reader
// would. The interface, its action part and the press action are checked in turn, because each is
// needed for the next step. A failed ASSERT returns from this function only.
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

TEST_F(GalleryWindowTest, TheWindowIsAWindowNamedAsItsBanner) {
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/tapetki/#tapetki"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.data());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Obrazki"));
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    testkit::CloseAndWait(window);
}

// The first link below `node` whose name holds `name`, searched depth first.
QAccessibleInterface* FindLink(QAccessibleInterface* node, const QString& name) {
    if (!node) return nullptr;
    if (node->role() == QAccessible::Link && node->text(QAccessible::Name).contains(name)) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = FindLink(node->child(i), name)) return found;
    return nullptr;
}

// What a desktop with a screen reader has: the accessibility bus runs (its
// launcher started on this test's session bus) and Qt's accessibility is on
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON in this program's environment); Qt turns
// it on once it has reached that bus.
void StartAssistiveTechnology() {
    ASSERT_EQ(QProcess::execute(QStringLiteral("dbus-send"),
                                {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                 QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                 QStringLiteral("org.a11y.Bus.GetAddress")}),
              0);
    ASSERT_TRUE(WaitUntil([] { return QAccessible::isActive(); }, kLoadTimeoutMs));
}

TEST_F(GalleryWindowTest, PagePictureLinksAreNamedByTheirPicturesAndTheFocusedOneIsPicked) {
    ASSERT_NO_FATAL_FAILURE(StartAssistiveTechnology());
    QPointer<GalleryWindow> window = Open(SiteOn(server, "/tapetki/#tapetki"));
    WaitForGallery(window);
    const QStringList names =
        Evaluate(window, "Array.from(document.querySelectorAll('.obrazek a'), a => a.textContent.trim())").toStringList();
    ASSERT_GE(names.size(), 2);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Child<QWebEngineView>(window, "browserView"));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(WaitUntil([&] { return FindLink(view, name) != nullptr; }, kLoadTimeoutMs));
        // Named once: the caption, not the picture's alternative text before it too.
        if (QAccessibleInterface* link = FindLink(view, name)) {
            EXPECT_EQ(link->text(QAccessible::Name), name);
        }
    }

    // The browser's links offer the focus, and no press of their own: the
    // screen reader focuses the link it reads, the highlight goes there, and
    // its Enter picks that picture.
    const QString href = Evaluate(window, "document.querySelectorAll('.obrazek a')[1].getAttribute('href')").toString();
    QAccessibleInterface* link = FindLink(view, names[1]);
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->actionInterface(), nullptr);
    ASSERT_TRUE(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    link->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(WaitUntil([&] { return Evaluate(window, "document.querySelectorAll('.obrazek a')[1].style.outline")
                                           .toString()
                                           .contains("solid"); },
                          kLoadTimeoutMs));
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);

    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }, kLoadTimeoutMs));
    QFile picture(kSiteDir + href);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(made, QList<QByteArray>{picture.readAll()});
}

}  // namespace
}  // namespace tilora
