// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// What the main window does with puzzles: the toolbar (open a picture, fetch
// one from the gallery, print, the difficulty settings), the board, and
// picture files dropped onto the window (pasted ones: MainWindowPaste.cpp). Each handler that can fail shows its
// error in the error box itself; the current puzzle then stays as it was.
#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

#include <utility>

#include "app/ErrorHandler.h"
#include "app/GalleryLauncher.h"
#include "app/JoinSoundPlayer.h"
#include "app/MainWindow.h"
#include "app/MainWindowArtItems.h"
#include "app/MainWindowLayout.h"
#include "app/MainWindowTexts.h"
#include "app/PuzzleGame.h"
#include "app/SettingsPanel.h"
#include "art/ArtSets.h"
#include "board/BoardPanel.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/OnScreenWindow.h"
#include "common/widgets/SkinArt.h"
#include "common/widgets/SkinButton.h"
#include "common/widgets/WindowButton.h"
#include "intake/PictureOpenDialog.h"
#include "print/PicturePrinter.h"

namespace tilora {
namespace {

// A tool button's face: the blank face with the caption on it, a dark shadow
// one pixel right of and below the caption, which is light, or yellow when
// lit. Both are centred by the caption's measured size, in logical pixels;
// the letters are drawn at the face's own device pixels.
QImage DrawToolFace(const QImage& blankFace, const QString& caption, bool lit) {
    QImage face = blankFace.convertToFormat(QImage::Format_RGB32);
    const QFont font = ForSkinPicture(PixelFont(kVerdana, layout::kToolCaptionFontPx, true));
    const QFontMetrics metrics(font);
    const int x = layout::kToolButtonSize.width() / 2 - metrics.horizontalAdvance(caption) / 2;
    const int y = layout::kToolButtonSize.height() / 2 - metrics.height() / 2;
    QPainter painter(&face);
    painter.setFont(font);
    painter.setPen(layout::kToolShadowColour);
    painter.drawText(x + 1, y + 1 + metrics.ascent(), caption);
    painter.setPen(lit ? layout::kToolCaptionHoverColour : layout::kToolCaptionColour);
    painter.drawText(x, y + metrics.ascent(), caption);
    return face;
}

}  // namespace

QString FirstLocalFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile()) return {};
    return urls.constFirst().toLocalFile();
}

void MainWindow::CreateToolbar() {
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
        // Its face carries its caption, which also names it.
        const auto face = [this, caption = b.caption](bool lit) {
            return SkinArt(
                [art = m_art.get(), caption, lit](qreal ratio) {
                    return DrawToolFace(art->Bitmap(items::kBlankToolButton, ratio), caption, lit);
                },
                devicePixelRatio());
        };
        auto* button = new WindowButton(face(false), face(true), b.place, this);
        button->setObjectName(QLatin1String(b.name));
        button->setAccessibleName(b.caption);
        connect(button, &QAbstractButton::clicked, this, b.handler);
        if (b.handler == &MainWindow::OpenGallery) PrepareGalleryWhilePointing(button, this);
    }
}

void MainWindow::CreateBoard() {
    m_board = new BoardPanel(m_game->Board(), this);
    m_board->setGeometry(layout::kBoardRect);
    connect(m_game, &PuzzleGame::puzzleChanged, m_board, &BoardPanel::ShowNewPuzzle);
    // The thumbnail shows the board picture at the new scale too.
    connect(m_board, &BoardPanel::deviceScaleChanged, this, [this] { m_thumbnail->SetPicture(m_game->Picture()); });
    m_joinSound = new JoinSoundPlayer(InstalledJoinSound(), this);
    connect(m_board, &BoardPanel::piecesJoined, m_joinSound, &JoinSoundPlayer::Play);
    // Made ready with the first puzzle, not at the start: only a puzzle's pieces can join.
    connect(m_game, &PuzzleGame::puzzleChanged, m_joinSound, &JoinSoundPlayer::Prepare);
}

void MainWindow::OpenPictureFromDisk() {
    if (!m_openDialog) m_openDialog = new PictureOpenDialog(OnScreenWindow(this), kPictureFilterText);
    if (m_openDialog->exec() != QDialog::Accepted || m_openDialog->selectedFiles().isEmpty()) return;
    OpenPuzzleFile(m_openDialog->selectedFiles().constFirst());
}

void MainWindow::OpenPuzzleFile(const QString& fileName) {
    RunShowingErrors([&] { m_game->NewPuzzleFromFile(fileName); });
}

bool MainWindow::TakeGalleryPicture(const QByteArray& jpeg, const QString& pictureName) {
    if (!RunShowingErrors([&] { m_game->NewPuzzleFromJpeg(jpeg); })) return false;
    AnnounceNewPuzzle(pictureName);
    return true;
}

void MainWindow::AnnounceNewPuzzle(const QString& pictureName) {
    QStringList parts;
    if (!pictureName.isEmpty()) parts << pictureName;
    parts << texts::kNewPuzzlePieces.arg(m_board->Board().Pieces().size());
    m_pendingAnnouncement = parts.join(texts::kAnnouncementSeparator);
    if (isActiveWindow()) SpeakPendingAnnouncement();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) SpeakPendingAnnouncement();
}

// Queued behind the focus the activation gave back, which a screen reader speaks first.
void MainWindow::SpeakPendingAnnouncement() {
    if (m_pendingAnnouncement.isEmpty()) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_pendingAnnouncement.isEmpty())
                m_board->Accessibility().Announce(std::exchange(m_pendingAnnouncement, QString()));
        },
        Qt::QueuedConnection);
}

void MainWindow::OpenGallery() {
    RunShowingErrors([this] {
        RunGalleryWindow(OnScreenWindow(this), [this](const QByteArray& jpeg, const QString& pictureName) {
            return TakeGalleryPicture(jpeg, pictureName);
        });
    });
}

void MainWindow::PrintPuzzlePicture() {
    RunShowingErrors([this] {
        if (!m_printer) m_printer = std::make_unique<QPrinter>();
        PrintPicture(OnScreenWindow(this), m_game->PrintedPicture(), *m_printer);
    });
}

// The panel's artwork is read first: artwork that cannot be read leaves no half-made panel.
SettingsPanel* MainWindow::EnsureSettingsPanel() {
    if (m_settingsPanel) return m_settingsPanel;
    const SettingsPanelArt art = LoadSettingsPanelArt(*m_art, devicePixelRatio());
    m_settingsPanel = new SettingsPanel(art, m_board);
    SetFocusRings(m_settingsPanel, layout::kFocusRing);
    connect(m_settingsPanel, &SettingsPanel::settingsConfirmed, this, &MainWindow::ApplySettings);
    return m_settingsPanel;
}

void MainWindow::OpenSettings() {
    RunShowingErrors([this] { EnsureSettingsPanel()->Open(size(), m_game->AppliedSettings()); });
}

void MainWindow::ApplySettings(const CutSettings& settings) {
    RunShowingErrors([&] { m_game->ApplySettings(settings); });
}

bool MainWindow::TakesPictures() const {
    return !(m_settingsPanel && m_settingsPanel->isVisible()) && !QApplication::activeModalWidget();
}

// The file is only ever copied from.
QString MainWindow::DroppedFile(const QDropEvent& event) const {
    if (!TakesPictures() || !(event.possibleActions() & Qt::CopyAction) || !event.mimeData()) return {};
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
        this, [this, file] { OpenPuzzleFile(file); }, Qt::QueuedConnection);
}

}  // namespace tilora
