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
#include "intake/PictureReaderChoice.h"

namespace tilora {
namespace {

// The encoded pictures a paste takes, by their clipboard type, with the file
// name extension whose reader reads them; lossless ones first.
const struct {
    QLatin1StringView mimeType;
    QLatin1StringView extension;
} kPastedFormats[] = {
    {QLatin1StringView("image/png"), QLatin1StringView("png")},
    {QLatin1StringView("image/bmp"), QLatin1StringView("bmp")},
    {QLatin1StringView("image/jpeg"), QLatin1StringView("jpg")},
    {QLatin1StringView("image/gif"), QLatin1StringView("gif")},
};

}  // namespace

// Whatever part of the window has the keyboard focus, the window takes the paste.
void MainWindow::CreatePasteShortcut() {
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    paste->setObjectName(QStringLiteral("pasteShortcut"));
    connect(paste, &QShortcut::activated, this, &MainWindow::PastePicture);
}

// A copied picture file comes before the bytes that may come with it: the
// file is the picture as it was made. Text, web addresses, other files,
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
    for (const auto& format : kPastedFormats) {
        if (!data->hasFormat(format.mimeType)) continue;
        const QByteArray bytes = data->data(format.mimeType);
        if (bytes.isEmpty()) continue;
        RunShowingErrors([&] { m_game->NewPuzzleFromBytes(bytes, format.extension); });
        return;
    }
}

}  // namespace tilora
