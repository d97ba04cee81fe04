// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A main window with level 2 applied and a current puzzle cut with it, for
// pictures that arrive by other roads than "Otwórz" (dropped, pasted): a new
// puzzle shows by its colour, and its 100 pieces show the applied settings.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <vector>

#include "app/MainWindowLayout.h"
#include "app/tests/WindowFixture.h"
#include "common/TiloraError.h"
#include "common/widgets/ErrorBox.h"

namespace tilora {

inline const QColor kCurrent{200, 40, 40};
inline const QColor kGreen{20, 180, 60};
inline const QColor kBlue{30, 60, 200};
inline constexpr int kPieces = 100;  // level 2, the applied settings

// Bytes that start as a JPEG file does and are none.
inline const QByteArray kBrokenJpeg = QByteArray("\xff\xd8\xff\xe0", 4) + " not really a jpeg";

// Something open over the window while which it takes no picture.
struct OpenOverlay {
    const char* name;
    // Opens it over the window; the returned function closes it.
    std::function<std::function<void()>(MainWindow&)> open;
};

// The settings panel and a modal window (the gallery window, a dialog, an
// error box stand for every modal one).
inline std::vector<OpenOverlay> OverlaysThatTakeNoPicture() {
    return {
        {"the settings panel",
         [](MainWindow& menu) -> std::function<void()> {
             QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, layout::kLevelButtonRect.center());
             QWidget* panel = Find(menu, QStringLiteral("settingsPanel"));
             EXPECT_TRUE(panel && panel->isVisible());
             return [panel] { panel->hide(); };
         }},
        {"a modal window",
         [](MainWindow& menu) -> std::function<void()> {
             auto* modal = new QDialog(&menu);
             modal->setWindowModality(Qt::ApplicationModal);
             modal->show();
             EXPECT_EQ(QApplication::activeModalWidget(), modal);
             return [modal] { delete modal; };
         }},
    };
}

class PictureArrival : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ConfirmSettings({2, false});
    }

    // The current puzzle, cut with the applied settings.
    void MakeCurrentPuzzle() {
        Game().NewPuzzle(BoardPicture(kCurrent));
        ASSERT_EQ(Pieces(), kPieces);
    }

    QColor BoardColour() const { return Game().Picture().pixelColor(420, 310); }

    // The board shows a puzzle of that colour, cut with the settings it should have.
    void ExpectBoard(const QColor& colour) const {
        EXPECT_EQ(BoardColour(), colour);
        EXPECT_EQ(Pieces(), kPieces);
        EXPECT_EQ(Thumbnail()->Picture().pixelColor(420, 310), colour);
    }

    QUrl WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    }
    QUrl WritePicture(const QString& name, const QColor& colour, const char* format) {
        return WriteFile(name, EncodedPicture(colour, format));
    }

    // The text the error box shows when "Otwórz" opens that file.
    QString OpeningError(const QUrl& file) {
        try {
            Game().NewPuzzleFromFile(file.toLocalFile());
        } catch (const TiloraError& error) {
            return ErrorBoxText(error.Text());
        }
        ADD_FAILURE() << "no error opening " << file.toString().toStdString();
        return {};
    }

    QTemporaryDir folder;
};

}  // namespace tilora
