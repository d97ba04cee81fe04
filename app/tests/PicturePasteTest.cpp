// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Pictures pasted onto the main window: real clipboard contents, set the way
// another program sets them, and Ctrl+V pressed in the window as the window
// system delivers it, to whatever part of the window has the keyboard focus.
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QWindow>

#include <functional>

#include "app/MainWindowLayout.h"
#include "app/tests/ErrorBoxAnswerer.h"
#include "app/tests/PictureArrivalFixture.h"

namespace tilora {
namespace {

class PicturePaste : public PictureArrival {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // The window is active again, as after an error box closed: the window
    // system sends the keys to it.
    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Puts the contents on the clipboard (null: empties it) and presses Ctrl+V.
    void Paste(QMimeData* contents) {
        if (contents)
            QGuiApplication::clipboard()->setMimeData(contents);
        else
            QGuiApplication::clipboard()->clear();
        QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
};

// What a program puts on the clipboard: its own bytes under a type.
QMimeData* Contents(std::initializer_list<std::pair<const char*, QByteArray>> formats, QList<QUrl> urls = {}) {
    auto* data = new QMimeData;
    for (const auto& [type, bytes] : formats) data->setData(QLatin1String(type), bytes);
    if (!urls.isEmpty()) data->setUrls(urls);
    return data;
}

struct PasteCase {
    const char* name;
    std::function<QMimeData*()> contents;  // null: an empty clipboard
    QColor board;                          // the board picture afterwards
    QString error;                         // the error box's text; empty: no box shows
};

// A copied local picture file, or a picture's bytes in a format our readers
// take, goes the way of a file chosen with "Otwórz": read by the same readers,
// cut with the applied settings, its errors shown in the error box while the
// current puzzle stays. Text, web addresses and the rest do nothing.
TEST_F(PicturePaste, APictureOnTheClipboardBecomesThePuzzleAsIfChosenWithOtworz) {
    const QByteArray greenPng = EncodedPicture(kGreen, "PNG");
    const QByteArray blueBmp = EncodedPicture(kBlue, "BMP");
    const QUrl greenFile = WritePicture("zielony.png", kGreen, "PNG");
    const QUrl brokenFile = WriteFile("zepsuty.jpg", kBrokenJpeg);
    // The same bytes in a file, to learn what "Otwórz" says of them.
    const QUrl brokenPngFile = WriteFile("zepsuty.png", greenPng.left(60));
    const QUrl notes = WriteFile("notatki.txt", "zakupy: mleko");
    const QUrl web(QStringLiteral("https://127.0.0.1/obrazek.png"));
    const QString brokenFileError = OpeningError(brokenFile);
    const QString brokenBytesError = OpeningError(brokenPngFile);
    ASSERT_FALSE(brokenFileError.isEmpty());
    ASSERT_FALSE(brokenBytesError.isEmpty());

    const PasteCase cases[] = {
        {"picture bytes (PNG)", [&] { return Contents({{"image/png", greenPng}}); }, kGreen, {}},
        {"picture bytes (BMP)", [&] { return Contents({{"image/bmp", blueBmp}}); }, kBlue, {}},
        {"picture bytes, the lossless kind first",
         [&] { return Contents({{"image/jpeg", EncodedPicture(kBlue, "JPG")}, {"image/png", greenPng}}); }, kGreen,
         {}},
        {"a copied picture file", [&] { return Contents({}, {greenFile}); }, kGreen, {}},
        {"a copied picture file with bytes of its own", [&] { return Contents({{"image/bmp", blueBmp}}, {greenFile}); },
         kGreen, {}},
        {"broken picture bytes", [&] { return Contents({{"image/png", greenPng.left(60)}}); }, kCurrent,
         brokenBytesError},
        {"a broken picture file", [&] { return Contents({}, {brokenFile}); }, kCurrent, brokenFileError},
        {"a text", [&] { return Contents({{"text/plain", greenFile.toLocalFile().toUtf8()}}); }, kCurrent, {}},
        {"a web address", [&] { return Contents({{"text/plain", web.toEncoded()}}, {web}); }, kCurrent, {}},
        {"a file that is no picture", [&] { return Contents({}, {notes}); }, kCurrent, {}},
        {"a folder", [&] { return Contents({}, {QUrl::fromLocalFile(folder.path())}); }, kCurrent, {}},
        {"a picture in a format we do not read", [&] { return Contents({{"image/tiff", greenPng}}); }, kCurrent, {}},
        {"an empty clipboard", nullptr, kCurrent, {}},
    };
    for (const PasteCase& paste : cases) {
        SCOPED_TRACE(paste.name);
        MakeCurrentPuzzle();
        Activate();
        BoxAnswerer answerer;
        answerer.ArmOnce();
        Paste(paste.contents ? paste.contents() : nullptr);
        ExpectBoard(paste.board);
        EXPECT_EQ(answerer.seen, paste.error.isEmpty() ? 0 : 1);
        EXPECT_EQ(answerer.text, paste.error);
    }
}

// The paste reaches the window from whichever of its parts has the keyboard
// focus, and from the desktop's other paste key.
TEST_F(PicturePaste, TheWindowTakesThePasteWhereverItsFocusIs) {
    Activate();
    QWidget* focusable[] = {window.get(), BoardWidget(), Control(QStringLiteral("openButton"))};
    for (QWidget* widget : focusable) {
        SCOPED_TRACE(widget->objectName().toStdString());
        MakeCurrentPuzzle();
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->setFocus();
        Paste(Contents({{"image/png", EncodedPicture(kGreen, "PNG")}}));
        ExpectBoard(kGreen);
    }
    MakeCurrentPuzzle();
    QGuiApplication::clipboard()->setMimeData(Contents({{"image/png", EncodedPicture(kBlue, "PNG")}}));
    QTest::keyClick(window->windowHandle(), Qt::Key_Insert, Qt::ShiftModifier);
    ExpectBoard(kBlue);
}

// While the settings panel or a modal window is open, a paste does nothing;
// once it is closed the same paste is taken.
TEST_F(PicturePaste, NothingIsPastedWhileTheSettingsPanelOrAModalWindowIsOpen) {
    for (const OpenOverlay& overlay : OverlaysThatTakeNoPicture()) {
        SCOPED_TRACE(overlay.name);
        MakeCurrentPuzzle();
        Activate();
        const std::function<void()> close = overlay.open(*window);
        Paste(Contents({{"image/png", EncodedPicture(kGreen, "PNG")}}));
        ExpectBoard(kCurrent);
        close();
        Activate();
        Paste(Contents({{"image/png", EncodedPicture(kGreen, "PNG")}}));
        ExpectBoard(kGreen);
    }
}

}  // namespace
}  // namespace tilora
