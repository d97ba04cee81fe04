// What the toolbar buttons do: open a picture, fetch one from the gallery,
// print, and the difficulty settings that cut the current picture again.
#include <QPainter>
#include <QPrinter>

#include "app/GalleryLauncher.h"
#include "app/Layout.h"
#include "app/MainWindow.h"
#include "art/ItemImages.h"
#include "board/BoardPanel.h"
#include "board/GameSettings.h"
#include "intake/PictureIntake.h"
#include "intake/PictureOpenDialog.h"
#include "print/PicturePrinter.h"

namespace tilora {
namespace {

const QString kSettingsBackgroundItem = QStringLiteral("oknotrudnosci");

}  // namespace

// Pictures are decoded before anything is cleared: one that cannot be read
// leaves the current puzzle as it was.
void MainWindow::otworzClick() {
    if (!OD) OD = new PictureOpenDialog(this, kPictureFilterText);
    if (OD->exec() != QDialog::Accepted || OD->selectedFiles().isEmpty()) return;
    OpenPuzzleFile(OD->selectedFiles().constFirst());
}

void MainWindow::OpenPuzzleFile(const QString& fileName) {
    MakePuzzle(OpenPictureFile(fileName));
}

void MainWindow::MakePuzzleFromJpegStream(const QByteArray& jpeg) {
    MakePuzzle(MakeBoardPictureFromJpeg(jpeg));
}

void MainWindow::MakePuzzle(const QImage& boardPicture) {
    Panel->ClearBoard();
    Panel->BuildPuzzle(boardPicture);
}

void MainWindow::pobierzClick() {
    RunGalleryWindow(this, [this](const QByteArray& jpeg) { MakePuzzleFromJpegStream(jpeg); });
}

void MainWindow::drukujClick() {
    if (!m_printer) m_printer = std::make_unique<QPrinter>();
    PrintPicture(this, Podglad->picture(), *m_printer);
}

// The background is read first: artwork that cannot be read leaves no half-made panel.
SettingsPanel* MainWindow::EnsureSettingsPanel() {
    if (PanelTrudnosc) return PanelTrudnosc;
    const QImage background = LoadBitmapItem(*Dane, kSettingsBackgroundItem);
    PanelTrudnosc = new SettingsPanel(*Dane, Panel);
    connect(PanelTrudnosc, &SettingsPanel::settingsApplied, this, &MainWindow::RebuildPuzzle);
    PanelTrudnosc->SetTexts();
    PanelTrudnosc->ImgTrudnosc->setPicture(background);
    return PanelTrudnosc;
}

void MainWindow::trudnoscClick() {
    EnsureSettingsPanel()->Open(size());
}

// Once a puzzle has been made, the board picture (white where there is none,
// e.g. after a picture failed to load) is cut again with the applied settings.
void MainWindow::RebuildPuzzle() {
    if (!cfg::PuzzleMade) return;
    QImage picture(layout::BoardPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, Podglad->picture());
    }
    MakePuzzle(picture.convertToFormat(QImage::Format_BGR888));
}

}  // namespace tilora
