// What the main window does with puzzles: the toolbar (open a picture, fetch
// one from the gallery, print, the difficulty settings), the board, and
// picture files dropped onto the window. Each handler that can fail shows its
// error in the error box itself; the current puzzle then stays as it was.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "app/ArtItems.h"
#include "app/ErrorHandler.h"
#include "app/GalleryLauncher.h"
#include "app/Layout.h"
#include "app/MainWindow.h"
#include "app/PrintLauncher.h"
#include "app/SettingsPanel.h"
#include "app/Texts.h"
#include "app/captions/CaptionArt.h"
#include "app/widgets/ToolButton.h"
#include "art/ItemImages.h"
#include "board/BoardPanel.h"
#include "intake/IntakeLimits.h"
#include "intake/PictureIntake.h"
#include "intake/PictureOpenDialog.h"

namespace tilora {
namespace {

// The first of the dropped things when it is a file on this computer; empty
// for anything else (text, a web address, nothing).
QString FirstLocalFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile()) return {};
    return urls.constFirst().toLocalFile();
}

}  // namespace

void MainWindow::CreateToolbar(Store& captions) {
    const struct {
        const char* name;
        const QString& caption;
        QRect place;
        void (MainWindow::*handler)();
    } buttons[] = {
        {"openButton", texts::kOpenButton, layout::kOpenButtonRect, &MainWindow::OpenPictureFromDisk},
        {"galleryButton", texts::kGalleryButton, layout::kGalleryButtonRect, &MainWindow::OpenGallery},
        {"printButton", texts::kPrintButton, layout::kPrintButtonRect, &MainWindow::PrintPuzzlePicture},
        {"levelButton", texts::kLevelButton, layout::kLevelButtonRect, &MainWindow::OpenSettings},
    };
    for (const auto& b : buttons) {
        auto* button = new ToolButton(LoadBitmapItem(captions, captions::ToolFaceItem(b.caption, false)),
                                      LoadBitmapItem(captions, captions::ToolFaceItem(b.caption, true)), b.caption,
                                      b.place, this);
        button->setObjectName(QLatin1String(b.name));
        connect(button, &SkinImage::clicked, this, b.handler);
    }
}

// Any picture on the board counts as a puzzle made, however it came there.
void MainWindow::CreateBoard() {
    m_board = new BoardPanel(*m_artStore, this);
    m_board->setGeometry(layout::kBoardRect);
    connect(m_board, &BoardPanel::boardPictureChanged, this, [this](const QImage& picture) {
        if (!picture.isNull()) m_puzzleMade = true;
    });
}

// Pictures are decoded and cut before the board changes: one that cannot be
// read leaves the current puzzle as it was.
void MainWindow::OpenPictureFromDisk() {
    if (!m_openDialog) m_openDialog = new PictureOpenDialog(this, kPictureFilterText);
    if (m_openDialog->exec() != QDialog::Accepted || m_openDialog->selectedFiles().isEmpty()) return;
    RunShowingErrors([this] { OpenPuzzleFile(m_openDialog->selectedFiles().constFirst()); });
}

void MainWindow::OpenPuzzleFile(const QString& fileName) {
    MakePuzzle(OpenPictureFile(fileName));
}

void MainWindow::MakePuzzleFromJpegStream(const QByteArray& jpeg) {
    MakePuzzle(MakeBoardPictureFromJpeg(jpeg));
}

bool MainWindow::TakeGalleryPicture(const QByteArray& jpeg) {
    return RunShowingErrors([&] { MakePuzzleFromJpegStream(jpeg); });
}

void MainWindow::MakePuzzle(const QImage& boardPicture) {
    m_board->BuildPuzzle(boardPicture, m_applied);
}

void MainWindow::OpenGallery() {
    RunShowingErrors([this] {
        RunGalleryWindow(this, [this](const QByteArray& jpeg) { return TakeGalleryPicture(jpeg); });
    });
}

void MainWindow::PrintPuzzlePicture() {
    RunShowingErrors([this] { PrintInModule(this, m_board->BoardPicture(), m_printer); });
}

// The panel's artwork is read first: artwork that cannot be read leaves no half-made panel.
SettingsPanel* MainWindow::EnsureSettingsPanel() {
    if (m_settingsPanel) return m_settingsPanel;
    const SettingsPanelArt art = LoadSettingsPanelArt(*m_artStore);
    m_settingsPanel = new SettingsPanel(art, m_board);
    connect(m_settingsPanel, &SettingsPanel::settingsConfirmed, this, &MainWindow::ApplySettings);
    return m_settingsPanel;
}

void MainWindow::OpenSettings() {
    RunShowingErrors([this] { EnsureSettingsPanel()->Open(size(), m_applied); });
}

// The board picture (white where the board holds none) is cut again, even
// with unchanged settings.
void MainWindow::ApplySettings(const CutSettings& settings) {
    m_applied = settings;
    if (!m_puzzleMade) return;
    QImage picture(kBoardPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, m_board->BoardPicture());
    }
    RunShowingErrors([&] { MakePuzzle(picture.convertToFormat(QImage::Format_BGR888)); });
}

// Nothing is taken while the settings panel or a modal window (the gallery,
// a dialog, an error box) is open; the file is only ever copied from.
QString MainWindow::DroppedFile(const QDropEvent& event) const {
    if ((m_settingsPanel && m_settingsPanel->isVisible()) || QApplication::activeModalWidget()) return {};
    if (!(event.possibleActions() & Qt::CopyAction) || !event.mimeData()) return {};
    return FirstLocalFile(*event.mimeData());
}

// A refused drag is ignored, so that the pointer shows it cannot be dropped.
QString MainWindow::AnswerDrag(QDropEvent* event) {
    QString file = DroppedFile(*event);
    if (file.isEmpty()) {
        event->ignore();
        return file;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return file;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    AnswerDrag(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    AnswerDrag(event);
}

// A dropped file goes the way of one chosen with "Otwórz". It is opened once
// the drop has been answered: the program it came from does not wait while
// the picture is read or an error box is open.
void MainWindow::dropEvent(QDropEvent* event) {
    const QString file = AnswerDrag(event);
    if (file.isEmpty()) return;
    QMetaObject::invokeMethod(
        this, [this, file] { RunShowingErrors([&] { OpenPuzzleFile(file); }); }, Qt::QueuedConnection);
}

}  // namespace tilora
