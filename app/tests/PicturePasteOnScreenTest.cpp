// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Pasting on an X server: another program owns the clipboard (as a web
// browser or a file manager does after a copy), and Ctrl+V is typed on the
// X keyboard into the real window; the window fetches the clipboard's
// contents from that program through the X server.
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>

#include <functional>

#include "app/MainWindowLayout.h"
#include "app/tests/ErrorBoxAnswerer.h"
#include "app/tests/PictureArrivalFixture.h"
#include "app/tests/WindowOnScreen.h"

namespace tilora {
namespace {

constexpr int kOwnerStartMs = 10000;
constexpr int kPasteWaitMs = 1500;  // a paste that makes nothing shows nothing within this time

const QString kOwnerProgram = QStringLiteral("tilora-clipboard-owner");

class PicturePasteOnScreen : public PictureArrival {
protected:
    void SetUp() override {
        RequireXTools();
        PictureArrival::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { EndOwner(); }

    // Starts the other program with these contents; no arguments: nobody owns the clipboard.
    void Copy(const QStringList& contents) {
        EndOwner();
        if (contents.isEmpty()) {
            QGuiApplication::clipboard()->clear();
            return;
        }
        // On the X server this test runs on, whatever platform its environment names.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
        owner.setProcessEnvironment(environment);
        owner.start(QCoreApplication::applicationDirPath() + '/' + kOwnerProgram, contents);
        ASSERT_TRUE(owner.waitForReadyRead(kOwnerStartMs)) << owner.readAllStandardError().toStdString();
        ASSERT_EQ(owner.readLine().trimmed(), "ready");
        ASSERT_FALSE(QGuiApplication::clipboard()->ownsClipboard());
    }
    void EndOwner() { xserver::XTools::Stop(owner); }

    // Types Ctrl+V on the X keyboard and waits until the board shows that
    // colour, or for a while when it should stay as it is.
    void PasteAndWaitFor(const QColor& board) {
        xserver::XTools::Run("xdotool", {"key", "--clearmodifiers", "ctrl+v"});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kPasteWaitMs && (board == kCurrent || BoardColour() != board))
            QTest::qWait(20);
    }

    QProcess owner;
};

struct ScreenPasteCase {
    const char* name;
    std::function<QStringList()> contents;  // the other program's arguments
    QColor board;                           // the board picture afterwards
    QString error;                          // the error box's text; empty: no box shows
    bool settingsPanelOpen = false;
};

TEST_F(PicturePasteOnScreen, WhatAnotherProgramCopiedIsPastedByCtrlV) {
    const QUrl greenPng = WritePicture("zielony.png", kGreen, "PNG");
    const QUrl bluePng = WritePicture("niebieski.png", kBlue, "PNG");
    const QUrl brokenPng = WriteFile("zepsuty.png", EncodedPicture(kGreen, "PNG").left(60));
    const QUrl notes = WriteFile("notatki.txt", "zakupy: mleko");
    const QString brokenError = OpeningError(brokenPng);
    const auto data = [](const char* type, const QUrl& file) {
        return QStringList{"--data", QLatin1String(type), file.toLocalFile()};
    };

    const ScreenPasteCase cases[] = {
        {"picture bytes", [&] { return data("image/png", greenPng); }, kGreen, {}},
        {"a copied picture file", [&] { return QStringList{"--url", bluePng.toString()}; }, kBlue, {}},
        {"broken picture bytes", [&] { return data("image/png", brokenPng); }, kCurrent, brokenError},
        {"a text", [&] { return QStringList{"--text", greenPng.toLocalFile()}; }, kCurrent, {}},
        {"a web address", [&] { return QStringList{"--url", "https://127.0.0.1/obrazek.png"}; }, kCurrent, {}},
        {"a file that is no picture", [&] { return QStringList{"--url", notes.toString()}; }, kCurrent, {}},
        {"an empty clipboard", [] { return QStringList(); }, kCurrent, {}},
        {"picture bytes, the settings panel open", [&] { return data("image/png", greenPng); }, kCurrent, {}, true},
    };
    for (const ScreenPasteCase& paste : cases) {
        SCOPED_TRACE(paste.name);
        MakeCurrentPuzzle();
        Copy(paste.contents());
        if (paste.settingsPanelOpen) window->EnsureSettingsPanel()->Open(window->size(), Game().AppliedSettings());
        BoxAnswerer answerer;
        answerer.ArmOnce();
        PasteAndWaitFor(paste.board);
        ExpectBoard(paste.board);
        EXPECT_EQ(answerer.seen, paste.error.isEmpty() ? 0 : 1);
        EXPECT_EQ(answerer.text, paste.error);
        if (paste.settingsPanelOpen) window->EnsureSettingsPanel()->hide();
    }
}

}  // namespace
}  // namespace tilora
