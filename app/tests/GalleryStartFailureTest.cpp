// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// An embedded browser that cannot start, as "Pobierz" meets it in the real
// main window: the game says so in its error box, keeps the child's puzzle,
// goes on, and the gallery can be tried again. Were the browser asked to
// start where it refuses, it would end this very test program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDialog>

#include <optional>

#include "app/tests/ErrorBoxAnswerer.h"
#include "app/tests/GalleryFixture.h"
#include "gallery/tests/EventLoopWait.h"

namespace tilora {
namespace {

using testkit::RunEventLoopFor;

const QString kRefusesRootText = QStringLiteral(
    "Nie można uruchomić przeglądarki galerii obrazków na koncie administratora (root). "
    "Uruchom grę na zwykłym koncie użytkownika.");
const QString kBrowserEndedText = QStringLiteral(
    "Przeglądarka galerii obrazków przestała działać. Układanka została bez zmian; "
    "kliknij „Pobierz”, aby spróbować jeszcze raz.");

// An environment variable set for the test's length, and what it was before it given back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value) : m_name(name) {
        if (qEnvironmentVariableIsSet(name)) m_before = qgetenv(name);
        Set(value);
    }
    ~ScopedVariable() { Set(m_before); }

private:
    void Set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }
    const char* m_name;
    std::optional<QByteArray> m_before;
};

class GalleryStartFailureTest : public GalleryFixture {
protected:
    // Presses "Pobierz", which ends in an error box; its text.
    QString PressForError() {
        BoxAnswerer box;
        box.ArmOnce();
        QTest::mouseClick(Control(QStringLiteral("galleryButton")), Qt::LeftButton);
        EXPECT_EQ(box.seen, 1);
        EXPECT_EQ(box.caption, QStringLiteral("Tilora"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return box.text;
    }

    void PutPuzzleOnBoard() {
        Game().NewPuzzle(BoardPicture(Qt::blue));
        ConfirmSettings({2, false});
        board = BoardWidget()->grab().toImage();
    }
    void ExpectPuzzleKept() {
        EXPECT_EQ(Pieces(), 100);
        EXPECT_EQ(BoardWidget()->grab().toImage(), board) << "the puzzle changed";
    }

    QImage board;
};

TEST_F(GalleryStartFailureTest, AsRootWithItsSandboxOnTheBrowserIsNotStartedAndTheGameSaysSo) {
    if (geteuid() != 0) GTEST_SKIP() << "the browser refuses only the administrator's account";
    PutPuzzleOnBoard();
    const QList<qint64> before = ProcessesStartedHere();
    {
        const ScopedVariable sandboxOn("QTWEBENGINE_DISABLE_SANDBOX", std::nullopt);
        const ScopedVariable flags("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray("--disable-gpu"));
        // A resting pointer makes nothing and says nothing; each press says why.
        Enter(Control(QStringLiteral("galleryButton")));
        RunEventLoopFor(testkit::kQuietMs);
        Leave(Control(QStringLiteral("galleryButton")));
        EXPECT_EQ(KeptGallery(*window), nullptr);
        for (int press = 0; press < 2; ++press) {
            SCOPED_TRACE(press);
            EXPECT_EQ(PressForError(), kRefusesRootText);
            EXPECT_EQ(KeptGallery(*window), nullptr);
            EXPECT_EQ(ProcessesStartedHere(), before) << "the browser started processes";
            ExpectPuzzleKept();
        }
    }
    // With the sandbox turned off, as the run command does for root, the gallery opens.
    OpenGallery([](QDialog* gallery) { gallery->close(); });
    ExpectPuzzleKept();
}

// The renderer is started through a program that ends at once.
TEST_F(GalleryStartFailureTest, ARendererThatCannotStartEndsInAMessageAndTheGalleryCanBeTriedAgain) {
    if (!ProcessesStartedHere().isEmpty()) GTEST_SKIP() << "the browser started earlier in this run; run alone";
    const ScopedVariable flags("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray("--disable-gpu --renderer-cmd-prefix=/bin/false"));
    PutPuzzleOnBoard();
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        EXPECT_EQ(PressForError(), kBrowserEndedText);
        ExpectPuzzleKept();
        EXPECT_TRUE(testkit::WaitUntil([&] { return KeptGallery(*window) == nullptr; }, kBrowserStartMs));
    }
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace tilora
