// A picture file dropped onto the window from a file manager makes a puzzle
// the way a file chosen with "Otwórz" does: the same readers, the same
// errors, the current puzzle kept when the file cannot be read.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/MainWindow.h"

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

// Nothing is taken while the settings panel or a modal window (the gallery,
// a dialog, an error box) is open; the file is only ever copied from.
QString MainWindow::DroppedFile(const QDropEvent& event) const {
    if ((PanelTrudnosc && PanelTrudnosc->isVisible()) || QApplication::activeModalWidget()) return {};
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

// The file is opened once the drop has been answered: the program it came
// from does not wait while the picture is read or an error box is open.
void MainWindow::dropEvent(QDropEvent* event) {
    const QString file = AnswerDrag(event);
    if (file.isEmpty()) return;
    QMetaObject::invokeMethod(this, [this, file] { OpenPuzzleFile(file); }, Qt::QueuedConnection);
}

}  // namespace tilora
