// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery module opened from a program that, like the game, asked for no
// shared graphics context before its application object: the embedded
// browser must still start, load the gallery page and run its check, on
// every opening. Nothing serves the gallery here, so the check ends on the
// retry text; were the site served, the page would show instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/GalleryLauncher.h"

namespace tilora {
namespace {

constexpr int kOpenings = 2;
constexpr int kPollMs = 50;
constexpr int kLoadTimeoutMs = 60000;  // the browser's first start, on a busy machine

// The gallery window's page has loaded and been checked: the loading cover
// shows the retry text, or has made way for the page.
bool PageChecked(const QWidget& gallery) {
    const auto* cover = gallery.findChild<QWidget*>(QStringLiteral("loadingCover"));
    const auto* retry = gallery.findChild<QWidget*>(QStringLiteral("retryText"));
    return cover && retry && (retry->isVisible() || !cover->isVisible());
}

TEST(GalleryModuleOpening, TheBrowserWorksInAProgramThatStartedWithoutSharedContexts) {
    ASSERT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QWidget owner;
    owner.show();
    for (int opening = 0; opening < kOpenings; ++opening) {
        bool checked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* gallery = QApplication::activeModalWidget();
            if (gallery && PageChecked(*gallery)) {
                checked = true;
                gallery->close();
            }
        });
        poll.start(kPollMs);
        QTimer::singleShot(kLoadTimeoutMs, [] {
            if (QWidget* gallery = QApplication::activeModalWidget()) gallery->close();
        });
        RunGalleryWindow(&owner, [](const QByteArray&, const QString&) { return true; });
        EXPECT_TRUE(checked) << "opening " << opening;
    }
}

}  // namespace
}  // namespace tilora
