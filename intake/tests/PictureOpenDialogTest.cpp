/*
 * Checks the picture dialog by driving it as a user would: files are written into the fixture's
 * folder, a row in the list is clicked, and the pixmap of the preview label is read back. The
 * folder's listing arrives in the background, so ClickFile waits for the row before it clicks. The
 * conversion of the filter text is tested apart, without a dialog.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QTreeView>

#include "intake/PictureOpenDialog.h"
#include "intake/tests/IntakeChecks.h"

using namespace tilora;
using namespace tilora::fixtures;

namespace {

// The open dialog: its filters and its preview.
using PictureOpenDialogTest = PictureFileTest;

TEST_F(PictureOpenDialogTest, FilterTextBecomesQtNameFilters) {
    struct Case { QString text; QStringList filters; };
    // The text alternates labels and patterns between bars, with semicolons between patterns. A
    // pattern already named in the label is not doubled, and a label with an empty or absent
    // pattern gives no filter.
    const Case cases[] = {
        {kPictureFilterText,
         {"Wszystie (*.bmp *.jpg *.png *.gif)", "BMP (*.bmp)", "JPEG (*.jpg)", "PNG (*.png)", "GIF (*.gif)"}},
        {"Obrazki|*.png;*.jpeg", {"Obrazki (*.png *.jpeg)"}},
        {"Same (*.png)|*.png|Bez wzorca|", {"Same (*.png)"}},
        {"Niedokończony", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NameFiltersFromFilterText(c.text), c.filters) << c.text.toStdString();
}

// The dialog's preview, found by its object name as any user of the dialog would.
const QLabel* Preview(const PictureOpenDialog& dialog) {
    const auto* preview = dialog.findChild<QLabel*>(kPicturePreviewName);
    // An EXPECT and not an ASSERT, because ASSERT macros return without a value and so work only
    // in void functions.
    EXPECT_NE(preview, nullptr);
    return preview;
}

// Clicks the row of the file in the dialog's list, as the user would.
void ClickFile(QFileDialog& dialog, const QString& name) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QModelIndex row;
    // The model fills while events are processed, so the search is repeated until the name turns
    // up or the wait times out.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                           Qt::DisplayRole, name, 1, Qt::MatchExactly);
        row = found.value(0);
        return row.isValid();
    }));
    // visualRect is in the viewport's coordinates, so the click must go to the viewport and not to
    // the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
}

TEST_F(PictureOpenDialogTest, DialogStartsOnAllPicturesAndPreviewsOnlyPictures) {
    Write("PHOTO.JPG", EncodeJpeg(Quarters(400, 300)));
    Write("broken.png", "not a picture");
    PictureOpenDialog dialog;
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Wszystie (*.bmp *.jpg *.png *.gif)"));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    dialog.setDirectory(m_dir.path());
    dialog.show();

    ClickFile(dialog, "PHOTO.JPG");  // the pattern *.jpg takes it whatever its case
    const QPixmap shown = Preview(dialog)->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(shown.width(), Preview(dialog)->width());
    EXPECT_LE(shown.height(), Preview(dialog)->height());
    // 400 x 300 is 4:3; the margin allows for whole-pixel sizes.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0 / 3.0, 0.05);

    // Clicked after a good picture, so the old preview must be cleared and not just left standing.
    ClickFile(dialog, "broken.png");
    EXPECT_TRUE(Preview(dialog)->pixmap().isNull());
}

TEST_F(PictureOpenDialogTest, DialogPreviewRefusesAHugeFileUnread) {
    Write("photo.png", EncodeWithQt(Quarters(40, 30), "png"));
    ASSERT_FALSE(SparseFile(m_dir.filePath("huge.png")).isEmpty());
    PictureOpenDialog dialog;
    dialog.setDirectory(m_dir.path());
    dialog.show();
    // A working preview first, so that the empty one later means a refusal and not a preview that
    // never worked.
    ClickFile(dialog, "photo.png");
    ASSERT_FALSE(Preview(dialog)->pixmap().isNull());

    // Counted from after the first preview, so that reading photo.png is not charged to the huge
    // file.
    const qint64 before = BytesReadSoFar();
    ClickFile(dialog, "huge.png");
    EXPECT_TRUE(Preview(dialog)->pixmap().isNull());
    EXPECT_LT(BytesReadSoFar() - before, kSmallReadBytes);
}

}  // namespace
