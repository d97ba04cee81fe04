// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "print/PicturePrinter.h"

#include "common/TiloraError.h"
#include "common/tests/NearColour.h"
#include "print/PrintConstants.h"
#include "print/tests/PdfInspection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <functional>

using namespace tilora;
using tilora::testkit::InkBounds;
using tilora::testkit::ListPdfImages;
using tilora::testkit::RenderFirstPage;

namespace {

// At 72 dpi one device pixel of the printer is one PDF point, and the page is
// rendered back at the same scale, so printed sizes can be read off in pixels.
constexpr int kDpi = 72;
// Left, top, right and bottom all differ, so a swapped or ignored margin moves the print. Left and
// top are whole points because the placement test turns them into ints, and another test expects
// the resulting corner (10, 20) as a literal.
const QMarginsF kMargins(10, 20, 30, 40);
const QSize kBoardSize(840, 620);

// Each of the four colours has a channel at 0, far below the 200 under which InkBounds sees ink,
// so a JPEG shift of up to 40 cannot turn a quarter into white paper.
const QColor kTopLeft(255, 0, 0);
const QColor kTopRight(0, 160, 0);
const QColor kBottomLeft(0, 0, 255);
const QColor kBottomRight(255, 255, 0);

// A board picture with a distinct colour in each quarter, so a print shows
// where each corner landed.
QImage QuarteredBoardPicture() {
    // A new QImage has undefined pixels. The four 420x310 rectangles cover all of it only because
    // both sides of kBoardSize are even; an odd side would leave a strip unpainted.
    QImage picture(kBoardSize, QImage::Format_BGR888);
    const int w = kBoardSize.width() / 2;
    const int h = kBoardSize.height() / 2;
    QPainter p(&picture);
    p.fillRect(0, 0, w, h, kTopLeft);
    p.fillRect(w, 0, w, h, kTopRight);
    p.fillRect(0, h, w, h, kBottomLeft);
    p.fillRect(w, h, w, h, kBottomRight);
    return picture;
}

// JPEG compression in the PDF shifts colours a little.
constexpr int kJpegShift = 40;

// Answers the first modal window that opens (a dialog's own event loop is
// running then) with respond.
class ModalResponder {
public:
    // Must be created before the call that opens the window, since that call blocks until the
    // window closes. The timer then fires inside the window's own event loop and looks for a modal
    // widget every 10 ms.
    explicit ModalResponder(std::function<void(QWidget*)> respond) : m_respond(std::move(respond)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            // Stopped before responding, so that respond runs at most once even if it lets further
            // events through. A second window would stay unanswered.
            m_timer.stop();
            // The pointer is not null here, so this stores true; the window itself is not kept, as
            // it may be gone once answered.
            m_seen = modal;
            m_respond(modal);
        });
        m_timer.start();
    }
    bool SawModal() const { return m_seen; }

private:
    std::function<void(QWidget*)> m_respond;
    QTimer m_timer;
    bool m_seen = false;
};

// Google Test builds a new fixture for each test, so no test sees another's printer settings or
// output file.
class PicturePrinterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The default area is taller in proportion than the board picture, so the width limits the
        // print.
        UsePrintableArea(QSize(620, 900));
    }

    // A PDF printer whose printable area is size points, inside kMargins.
    void UsePrintableArea(const QSize& size) {
        // The paper is the wanted area plus the margins: 620x900 needs 660x960 points. ExactMatch
        // keeps Qt from swapping that for a standard paper of nearly the same size, and the
        // closing check confirms that the area inside the margins came out as asked.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        printer.setResolution(kDpi);
        const QSizeF paper(size.width() + kMargins.left() + kMargins.right(), size.height() + kMargins.top() + kMargins.bottom());
        const QPageSize pageSize(paper, QPageSize::Point, QString(), QPageSize::ExactMatch);
        printer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, kMargins, QPageLayout::Point));
        ASSERT_EQ(QSize(printer.width(), printer.height()), size);
    }

    // Declared before pdfPath, whose initializer reads it. The folder and the files in it are
    // removed with the fixture.
    QTemporaryDir dir;
    QString pdfPath = dir.filePath("print.pdf");
    QPrinter printer;
};

// printable is the area inside the margins; printed is the size the 840x620 board picture must
// take there.
struct PlacementCase {
    QSize printable;
    QSize printed;
};

TEST_F(PicturePrinterTest, PrintsTheWholePictureOnceInTheTopLeftCornerAtTheFittedSize) {
    // In the first case the width is used up and the height is 620 * 620 / 840 = 457.6, so 458. In
    // the second the height is used up and the picture keeps its 840 points of width.
    const PlacementCase cases[] = {
        {{620, 900}, {620, 458}},  // a band is left at the bottom
        {{900, 620}, {840, 620}},  // a band is left on the right
    };
    const QImage picture = QuarteredBoardPicture();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.printable.width() << "x" << c.printable.height());
        UsePrintableArea(c.printable);
        PrintBitmap(printer, picture);

        const auto images = ListPdfImages(pdfPath);
        // Stops the test before images[0] is read from an empty list, and also fails if the
        // picture was split into several images or repeated.
        ASSERT_EQ(images.size(), 1);
        EXPECT_EQ(images[0].page, 1);
        EXPECT_EQ(images[0].size, kBoardSize) << "the picture is sent unscaled, the device stretches it";

        const QImage page = RenderFirstPage(pdfPath, kDpi);
        // The expected place starts at the margins' corner. QRect's right() is left + width - 1,
        // here 10 + 620 - 1 = 629, so subtracting the inset lands inside the picture.
        const QRect placed(QPoint(int(kMargins.left()), int(kMargins.top())), c.printed);
        EXPECT_EQ(InkBounds(page), placed);
        // Samples are taken a few pixels inside each corner, away from edges where colours may
        // blend with the paper.
        const int inset = 5;
        EXPECT_TRUE(testkit::Near(QColor(page.pixel(placed.left() + inset, placed.top() + inset)), kTopLeft, kJpegShift));
        EXPECT_TRUE(testkit::Near(QColor(page.pixel(placed.right() - inset, placed.top() + inset)), kTopRight, kJpegShift));
        EXPECT_TRUE(testkit::Near(QColor(page.pixel(placed.left() + inset, placed.bottom() - inset)), kBottomLeft, kJpegShift));
        EXPECT_TRUE(testkit::Near(QColor(page.pixel(placed.right() - inset, placed.bottom() - inset)), kBottomRight, kJpegShift));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PicturePrinterTest, BoardPictureIsPrintedFromA24BitCopyAtFullSize) {
    // A picture with an alpha channel still prints as an opaque 24-bit picture.
    QImage picture = QuarteredBoardPicture().convertToFormat(QImage::Format_ARGB32);
    PrintBoardPicture(printer, picture);
    // pdfimages lists a transparency mask as an image of its own, so a single row also shows that
    // no alpha channel went into the file.
    const auto images = ListPdfImages(pdfPath);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].size, kBoardSize);
    EXPECT_EQ(InkBounds(RenderFirstPage(pdfPath, kDpi)), QRect(10, 20, 620, 458));
}

TEST_F(PicturePrinterTest, NothingToPrintBeginsNoJob) {
    // A QImage with a side of zero is null, so all three calls pass an image without pixels,
    // between them through both printing functions.
    PrintBoardPicture(printer, QImage());
    PrintBitmap(printer, QImage(0, 620, QImage::Format_BGR888));
    PrintBitmap(printer, QImage(840, 0, QImage::Format_BGR888));
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_EQ(printer.printerState(), QPrinter::Idle);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PicturePrinterTest, WithoutAPictureTheUserIsToldAndNoDialogShows) {
    QString caption;
    QString text;
    bool wasPrintDialog = false;
    // The lambda writes to the locals above by reference, while PrintPicture is still running;
    // they must therefore be declared before the responder.
    ModalResponder responder([&](QWidget* modal) {
        wasPrintDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            caption = box->windowTitle();
            text = box->text();
        }
        // Closes whatever window opened, even an unexpected one, so that a wrong dialog ends in a
        // failed check instead of a blocked test.
        modal->close();
    });
    PrintPicture(nullptr, QImage(), printer);

    // Comes first because wasPrintDialog is also false when no window opened at all.
    ASSERT_TRUE(responder.SawModal());
    EXPECT_FALSE(wasPrintDialog);
    EXPECT_EQ(caption, "Tilora");
    // Spelled out rather than taken from PrintConstants.h, so a changed text there has to be
    // changed here too.
    EXPECT_EQ(text, QStringLiteral("Nie ma jeszcze obrazka do wydrukowania. Otwórz obrazek albo pobierz go z galerii."));
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST_F(PicturePrinterTest, CancellingThePrinterDialogPrintsNothingAndChangesNothing) {
    const QPageLayout layoutBefore = printer.pageLayout();
    bool wasPrintDialog = false;
    ModalResponder responder([&](QWidget* modal) {
        wasPrintDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    PrintPicture(nullptr, QuarteredBoardPicture(), printer);

    ASSERT_TRUE(responder.SawModal());
    EXPECT_TRUE(wasPrintDialog);
    EXPECT_FALSE(QFile::exists(pdfPath));
    // The same printer serves later prints, so settings altered by a cancelled dialog would leak
    // into the next job.
    EXPECT_EQ(printer.outputFileName(), pdfPath);
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(layoutBefore));
    EXPECT_EQ(printer.printerState(), QPrinter::Idle);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PicturePrinterTest, ConfirmingThePrinterDialogPrintsThePicture) {
    ModalResponder responder([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    PrintPicture(nullptr, QuarteredBoardPicture(), printer);

    ASSERT_TRUE(responder.SawModal());
    // The path is read back from the printer instead of pdfPath, because confirming the dialog may
    // set the output file again.
    ASSERT_TRUE(QFile::exists(printer.outputFileName()));
    const auto images = ListPdfImages(printer.outputFileName());
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].size, kBoardSize);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PicturePrinterTest, AJobThatCannotBeginReportsItAndTheNextPrintWorks) {
    // The folder is never created, so the output file cannot be opened and the job fails at its
    // start.
    const QString unreachable = dir.filePath("no-such-folder/print.pdf");
    printer.setOutputFileName(unreachable);
    try {
        PrintBoardPicture(printer, QuarteredBoardPicture());
        FAIL() << "no error";
    } catch (const TiloraError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Nie można rozpocząć drukowania do pliku \"%1\".").arg(unreachable));
    }
    // Idle, aborted and error states all pass; only a job still running would be wrong here.
    EXPECT_NE(printer.printerState(), QPrinter::Active);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The same printer object is used again on purpose: the failed job must not leave it unusable.
    printer.setOutputFileName(pdfPath);
    PrintBoardPicture(printer, QuarteredBoardPicture());
    EXPECT_EQ(ListPdfImages(pdfPath).size(), 1);
}

TEST_F(PicturePrinterTest, AFailureInsideTheJobAbortsItAndRestoresTheCursor) {
    // A one-bit row this long is small, but its 24-bit copy for the printer
    // is beyond what an image may hold: the drawing fails inside the job.
    const QImage unprintable(100'000'000, 1, QImage::Format_Mono);
    // The row takes about 12.5 MB at one bit a pixel, but 2,400,000,000 bits at 24, more than a
    // 32-bit int can count. This check makes sure that the failure below comes from printing and
    // not from creating the picture.
    ASSERT_FALSE(unprintable.isNull());
    try {
        PrintBitmap(printer, unprintable);
        FAIL() << "no error";
    } catch (const TiloraError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Za mało pamięci, aby wydrukować obrazek."));
    }
    EXPECT_NE(printer.printerState(), QPrinter::Active);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QFile::exists(pdfPath)) << "an aborted job leaves no half-printed file";

    PrintBoardPicture(printer, QuarteredBoardPicture());
    EXPECT_EQ(ListPdfImages(pdfPath).size(), 1);
}

}  // namespace
