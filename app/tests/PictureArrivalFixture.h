#pragma once
// A main window with a current puzzle cut at level 1 while level 2 is
// applied, for pictures that arrive by other roads than "Otwórz" (dropped,
// pasted): a new puzzle shows by its colour and its 100 pieces.
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/tests/WindowFixture.h"
#include "common/TiloraError.h"
#include "common/widgets/ErrorBox.h"

namespace tilora {

inline const QColor kCurrent{200, 40, 40};
inline const QColor kGreen{20, 180, 60};
inline const QColor kBlue{30, 60, 200};
inline constexpr int kCurrentPieces = 25;  // level 1, the settings the current puzzle was cut with
inline constexpr int kNewPieces = 100;     // level 2, the settings applied since

// Bytes that start as a JPEG file does and are none.
inline const QByteArray kBrokenJpeg = QByteArray("\xff\xd8\xff\xe0", 4) + " not really a jpeg";

class PictureArrival : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ConfirmSettings({2, false});
    }

    // The current puzzle, cut at level 1; level 2 is applied since.
    void MakeCurrentPuzzle() {
        BoardWidget()->BuildPuzzle(BoardPicture(kCurrent), {1, false});
        ASSERT_EQ(Pieces(), kCurrentPieces);
        ASSERT_EQ(window->AppliedSettings().level, 2);
    }

    QColor BoardColour() const { return BoardWidget()->BoardPicture().pixelColor(420, 310); }

    // The board shows a puzzle of that colour, cut with the settings it should have.
    void ExpectBoard(const QColor& colour) const {
        EXPECT_EQ(BoardColour(), colour);
        EXPECT_EQ(Pieces(), colour == kCurrent ? kCurrentPieces : kNewPieces);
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
            window->OpenPuzzleFile(file.toLocalFile());
        } catch (const TiloraError& error) {
            return ErrorBoxText(error.Text());
        }
        ADD_FAILURE() << "no error opening " << file.toString().toStdString();
        return {};
    }

    QTemporaryDir folder;
};

}  // namespace tilora
