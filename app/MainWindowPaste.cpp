// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Pictures pasted onto the main window (Ctrl+V, or the desktop's other paste
// keys): a copied local picture file, or a picture's own bytes that a web
// browser or an image viewer put on the clipboard. Either takes the road of a
// file chosen with "Otwórz": the same readers and limits, the applied
// settings, the error box, the current puzzle kept when it fails.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>

#include "app/ErrorHandler.h"
#include "app/MainWindow.h"
#include "app/PuzzleGame.h"
#include "intake/PictureFormats.h"
#include "intake/PictureReaderChoice.h"

namespace tilora {

// Whatever part of the window has the keyboard focus, the window takes the paste.
void MainWindow::CreatePasteShortcut() {
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    paste->setObjectName(QStringLiteral("pasteShortcut"));
    connect(paste, &QShortcut::activated, this, &MainWindow::PastePicture);
}

// A copied picture file comes before the bytes that may come with it: the
// file is the picture as it was made. Of the encoded pictures, the table of
// formats' preferred type is taken. Text, web addresses, other files,
// folders and anything else do nothing.
void MainWindow::PastePicture() {
    if (!TakesPictures()) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return;
    const QString file = FirstLocalFile(*data);
    if (!file.isEmpty() && IsPictureFileName(file) && !QFileInfo(file).isDir()) {
        OpenPuzzleFile(file);
        return;
    }
    for (const PastedType& type : PastedTypes()) {
        if (!data->hasFormat(type.clipboardType)) continue;
        const QByteArray bytes = data->data(type.clipboardType);
        if (bytes.isEmpty()) continue;
        RunShowingErrors([&] { m_game->NewPuzzleFromBytes(bytes, type.extension); });
        return;
    }
}

}  // namespace tilora
