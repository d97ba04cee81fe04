// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The main window: a borderless, picture-skinned window with a banner that
// carries the toolbar, the window buttons, the thumbnail box and the logo; a
// decorative strip down the left edge; and the puzzle board filling the rest.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

#include "board/CutSettings.h"

class QDropEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QMimeData;
class QPrinter;

namespace tilora {

class ArtSets;
class BoardPanel;
class DragBanner;
class JoinSoundPlayer;
class PictureOpenDialog;
class PuzzleGame;
class SettingsPanel;
class SkinArt;
class SkinButton;
class SkinImage;
class Store;
class WindowButton;

// The font for a text painted into one of the window's pictures, which are
// drawn at the screen's device pixels: its letters keep the light hinting
// that fits them to the pixel grid at every screen scale (Qt turns hinting
// off when it scales the screen), so at 1x they stay as they always were.
QFont ForSkinPicture(QFont font);

// The first of the dropped or pasted things when it is a file on this
// computer; empty for anything else (text, a web address, nothing).
QString FirstLocalFile(const QMimeData& data);

// Every control has an object name for its role (see the constructor); the
// settings panel, "settingsPanel", is made on its first opening.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Shows `game` and lets the child play it, skinned with the artwork of
    // `artStore` (the main store, which also holds the game's joint masks);
    // both outlive the window. Throws TiloraError when an artwork item is
    // missing or damaged.
    MainWindow(PuzzleGame& game, Store& artStore, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A picture chosen in the gallery: true when it became the puzzle; false
    // when it was refused, after the error box has said why.
    bool TakeGalleryPicture(const QByteArray& jpeg, const QString& pictureName);

    // The settings panel, made (hidden) if it was not yet. Throws TiloraError
    // when its artwork cannot be read; no panel is made then.
    SettingsPanel* EnsureSettingsPanel();

protected:
    // A local picture file dropped onto the window makes a puzzle, as one
    // chosen with "Otwórz" does; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Escape closes the settings panel as "Powrót" does, or the enlarged preview.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // The window active again after the gallery: its news is spoken now.
    void changeEvent(QEvent* event) override;

private:
    // The skin (MainWindow.cpp): banner, window buttons, strip, logo, previews.
    void CreateBanner();
    void CreateWindowButtons();
    void CreateStripAndLogo();
    void CreatePreviews();
    void SetFocusOrder();
    // The picture of an item of the window's artwork at every ratio.
    SkinArt ItemArt(const QString& name);
    // The banner at a device pixel ratio: its picture with the holes clear,
    // the logo and the title painted into it.
    QImage BannerPicture(qreal ratio);

    // The puzzle (MainWindowPuzzle.cpp): toolbar, board, settings, drops.
    void CreateToolbar();
    void CreateBoard();
    void OpenPictureFromDisk();
    void OpenGallery();
    void PrintPuzzlePicture();
    void OpenSettings();
    void ApplySettings(const CutSettings& settings);
    // Tells a screen reader the new puzzle's picture and pieces once the
    // window is active again, after the focus it gets back has been spoken.
    void AnnounceNewPuzzle(const QString& pictureName);
    void SpeakPendingAnnouncement();
    // Opens a picture file as the new puzzle, showing why when it cannot.
    void OpenPuzzleFile(const QString& fileName);
    // Whether the window takes a dropped or pasted picture now: not while the
    // settings panel or a modal window (the gallery, a dialog, an error box)
    // is open.
    bool TakesPictures() const;
    // The file a drag brings, when the window takes it now; empty otherwise.
    QString DroppedFile(const QDropEvent& event) const;
    // Accepts a drag, as a copy, when it brings a file the window takes, and
    // returns that file; refuses it and returns an empty name otherwise.
    QString AnswerDrag(QDropEvent* event);
    // Pasting (MainWindowPaste.cpp): a picture on the clipboard makes a
    // puzzle, as a dropped file does.
    void CreatePasteShortcut();
    void PastePicture();

    // The controls, in creation order (later ones lie above earlier ones;
    // panels lie above the pictures and labels of their parent).
    Store* m_artStore;  // the 1x set, which also holds the joint masks
    std::unique_ptr<ArtSets> m_art;
    PuzzleGame* m_game;  // the game the window shows: the current puzzle and the applied settings
    DragBanner* m_banner = nullptr;
    WindowButton* m_logo = nullptr;
    BoardPanel* m_board = nullptr;
    JoinSoundPlayer* m_joinSound = nullptr;  // the click of every join
    // Made on its first opening: its artwork and texts would cost every start
    // time for a panel most starts never show. Null until then.
    SettingsPanel* m_settingsPanel = nullptr;
    QWidget* m_enlargedPreviewBox = nullptr;
    SkinImage* m_enlargedPreview = nullptr;
    SkinButton* m_thumbnail = nullptr;

    PictureOpenDialog* m_openDialog = nullptr;  // made on first use; remembers its folder
    std::unique_ptr<QPrinter> m_printer;        // made on first print; keeps the choices made in its dialog
    QString m_pendingAnnouncement;              // spoken when the window is active again
};

}  // namespace tilora
