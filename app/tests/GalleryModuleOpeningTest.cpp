// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery module opened from a program that, like the game, asked for no
// shared graphics context before its application object: the embedded
// browser must still start, load the gallery page and run its check, on
// every opening. Nothing serves the gallery here, so the check ends on the
// retry text; were the site served, the page would show instead. Qt's notes
// that the browser's set-up comes late (and may fail in a later Qt) stay off
// the console, while other messages still pass.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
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
// Qt's messages while the test runs.
QStringList g_messages;
void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages.append(text); }

bool PageChecked(const QWidget& gallery) {
    const auto* cover = gallery.findChild<QWidget*>(QStringLiteral("loadingCover"));
    const auto* retry = gallery.findChild<QWidget*>(QStringLiteral("retryText"));
    return cover && retry && (retry->isVisible() || !cover->isVisible());
}

TEST(GalleryModuleOpening, TheBrowserWorksInAProgramThatStartedWithoutSharedContexts) {
    ASSERT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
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
    qWarning("a message of the test's own");
    qInstallMessageHandler(previous);
    const QString said = g_messages.join(QLatin1Char('\n'));
    for (const char* note : {"initialized from a plugin", "may fail in the future", "must be set before QCoreApplication"})
        EXPECT_FALSE(said.contains(QLatin1String(note))) << said.toStdString();
    EXPECT_TRUE(g_messages.contains(QStringLiteral("a message of the test's own"))) << said.toStdString();
}

}  // namespace
}  // namespace tilora
