// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "print/PicturePrinter.h"

#include "common/ProgramTitle.h"
#include "common/TiloraError.h"
#include "print/PrintConstants.h"
#include "print/PrintFit.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <new>

namespace tilora {
namespace {

// Shows the printing cursor for its lifetime.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(print::kPrintingCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A begun print job that is aborted unless it is finished, so that a failure
// halfway leaves no job open and the next print can begin.
class PrintJob {
public:
    PrintJob(QPrinter& printer, QPainter& canvas) : m_printer(printer), m_canvas(canvas) {}
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    ~PrintJob() {
        if (m_finished) return;
        const bool aborted = m_printer.abort();
        if (m_canvas.isActive()) m_canvas.end();
        // Qt's PDF engine cannot abort and writes out the started page when the
        // job is closed; an aborted job to a file leaves no file behind.
        if (!aborted && !m_printer.outputFileName().isEmpty()) QFile::remove(m_printer.outputFileName());
    }

    // Finishes the page and hands the job to the printer.
    void Finish() {
        if (!m_canvas.end() || m_printer.printerState() == QPrinter::Error) throw TiloraError(print::kCannotFinishText);
        m_finished = true;
    }

private:
    QPrinter& m_printer;
    QPainter& m_canvas;
    bool m_finished = false;
};

QString CannotBeginText(const QPrinter& printer) {
    const QString file = printer.outputFileName();
    return file.isEmpty() ? print::kCannotBeginText : print::kCannotBeginToFileText.arg(file);
}

}  // namespace

void PrintPicture(QWidget* parent, const QImage& boardPicture, QPrinter& printer) {
    if (boardPicture.isNull()) {
        QMessageBox::information(parent, kProgramTitle, print::kNoPictureText);
        return;
    }
    QPrintDialog dialog(&printer, parent);
    // One picture on one page: there are no pages or selection to choose from.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        PrintBoardPicture(printer, boardPicture);
    } catch (const std::bad_alloc&) {
        throw TiloraError(print::kOutOfMemoryText);
    }
}

void PrintBoardPicture(QPrinter& printer, const QImage& boardPicture) {
    if (boardPicture.isNull()) return;
    const QImage workingCopy = boardPicture.convertToFormat(QImage::Format_BGR888);
    if (workingCopy.isNull()) throw TiloraError(print::kOutOfMemoryText);
    PrintBitmap(printer, workingCopy);
}

void PrintBitmap(QPrinter& printer, const QImage& bitmap) {
    if (bitmap.width() == 0 || bitmap.height() == 0) return;
    const BusyCursor busy;
    QPainter canvas;
    if (!canvas.begin(&printer)) throw TiloraError(CannotBeginText(printer));
    PrintJob job(printer, canvas);
    // The printer's metrics are those of its printable area, whose top-left
    // corner is the canvas's origin.
    const QSize size = FitPictureToPage(bitmap.size(), QSize(printer.width(), printer.height()));
    DrawBitmapStretched(canvas, QRect(QPoint(0, 0), size), bitmap);
    job.Finish();
}

void DrawBitmapStretched(QPainter& canvas, const QRect& destination, const QImage& bitmap) {
    const QImage rows = bitmap.convertToFormat(QImage::Format_RGB888);
    if (rows.isNull() && !bitmap.isNull()) throw TiloraError(print::kOutOfMemoryText);
    // The copy is opaque, so drawing it over the page replaces what lies beneath.
    canvas.drawImage(destination, rows, rows.rect());
}

}  // namespace tilora
