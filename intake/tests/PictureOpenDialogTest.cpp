// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <memory>

#include "intake/PictureOpenDialog.h"
#include "intake/PicturePreviewLoader.h"
#include "intake/tests/IntakeChecks.h"

using namespace tilora;
using namespace tilora::testkit;

namespace {

// The open dialog: its filters and its preview.
using PictureOpenDialogTest = PictureFileTest;

// Long enough for a preview on a busy machine; the tests wait for what they
// see, never this long when it comes.
constexpr int kPatienceMs = 60000;

TEST_F(PictureOpenDialogTest, FilterTextBecomesQtNameFilters) {
    EXPECT_EQ(kPictureFilterText,
              QStringLiteral("Wszystkie (*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico;*.emf;*.wmf)|"
                             "*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico;*.emf;*.wmf|"
                             "BMP (*.bmp)|*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|GIF (*.gif)|*.gif|"
                             "ICO (*.ico)|*.ico|EMF (*.emf)|*.emf|WMF (*.wmf)|*.wmf"));
    struct Case { QString text; QStringList filters; };
    const Case cases[] = {
        {kPictureFilterText,
         {"Wszystkie (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.emf *.wmf)", "BMP (*.bmp)", "JPEG (*.jpg *.jpeg)",
          "PNG (*.png)", "GIF (*.gif)", "ICO (*.ico)", "EMF (*.emf)", "WMF (*.wmf)"}},
        {"Obrazki|*.png;*.jpeg", {"Obrazki (*.png *.jpeg)"}},
        {"Same (*.png)|*.png|Bez wzorca|", {"Same (*.png)"}},
        {"Niedokończony", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NameFiltersFromFilterText(c.text), c.filters) << c.text.toStdString();
}

// The dialog's preview and its loader, found by their object name and type
// as any user of the dialog would.
const QLabel* Preview(const PictureOpenDialog& dialog) {
    const auto* preview = dialog.findChild<QLabel*>(kPicturePreviewName);
    // An EXPECT and not an ASSERT, because ASSERT macros return without a value and so work only
    // in void functions.
    EXPECT_NE(preview, nullptr);
    return preview;
}

PicturePreviewLoader* Loader(const PictureOpenDialog& dialog) {
    auto* loader = dialog.findChild<PicturePreviewLoader*>();
    EXPECT_NE(loader, nullptr);
    return loader;
}

QTreeView* FileList(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    EXPECT_NE(view, nullptr);
    return view;
}

// The names the dialog's list shows, once the folder has been read.
QStringList ListedNames(QFileDialog& dialog, int expected) {
    QTreeView* view = FileList(dialog);
    QStringList names;
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= expected; }, kPatienceMs));
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

// Clicks the row of the file in the dialog's list, as the user would.
void ClickFile(QFileDialog& dialog, const QString& name) {
    QTreeView* view = FileList(dialog);
    QModelIndex row;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                           Qt::DisplayRole, name, 1, Qt::MatchExactly);
        row = found.value(0);
        return row.isValid();
    }, kPatienceMs));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
}

// What the preview shows once the loader has reported on the file clicked:
// a null picture when it shows nothing.
QImage PreviewOfClick(PictureOpenDialog& dialog, const QString& name) {
    QSignalSpy reports(Loader(dialog), &PicturePreviewLoader::previewReady);
    ClickFile(dialog, name);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }, kPatienceMs)) << name.toStdString();
    return Preview(dialog)->pixmap().toImage();
}

QImage Solid(QColor colour) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST_F(PictureOpenDialogTest, DialogStartsOnAllPicturesAndListsEveryPictureTheGameReads) {
    const char* const pictures[] = {"a.bmp", "b.jpg", "c.jpeg", "d.png", "e.gif", "f.ico", "g.emf", "h.wmf", "I.JPEG"};
    for (const char* name : pictures) Write(QString::fromLatin1(name), "x");
    Write("notes.txt", "x");
    Write("picture.tga", "x");
    PictureOpenDialog dialog;
    EXPECT_EQ(dialog.selectedNameFilter(),
              QStringLiteral("Wszystkie (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.emf *.wmf)"));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    dialog.setDirectory(m_dir.path());
    dialog.show();
    QStringList expected;
    for (const char* name : pictures) expected << QString::fromLatin1(name);
    expected.sort();
    EXPECT_EQ(ListedNames(dialog, int(std::size(pictures))), expected);
}

TEST_F(PictureOpenDialogTest, EveryFormatIsPreviewedWithItsProportions) {
    const QImage picture = Quarters(64, 48);
    struct Case { const char* name; QByteArray bytes; };
    const Case cases[] = {
        {"a.bmp", EncodeWithQt(picture, "bmp")},
        {"b.jpg", EncodeJpeg(picture)},
        {"c.jpeg", EncodeJpeg(picture)},
        {"d.png", EncodeWithQt(picture, "png")},
        {"e.gif", Gif({picture})},
        {"f.ico", EncodeWithQt(picture, "ico")},
        {"g.emf", Emf(64, 48, QRect(0, 0, 32, 24), qRgb(255, 0, 0))},
        {"h.wmf", PlaceableWmf(64, 48, QRect(0, 0, 32, 24), qRgb(255, 0, 0))},
        {"PHOTO.JPG", QuartersJpeg(4000, 3000)},  // decoded at 1/8 of its size
    };
    for (const Case& c : cases) Write(QString::fromLatin1(c.name), c.bytes);
    PictureOpenDialog dialog;
    dialog.setDirectory(m_dir.path());
    dialog.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage shown = PreviewOfClick(dialog, QString::fromLatin1(c.name));
        ASSERT_FALSE(shown.isNull());
        EXPECT_LE(shown.width(), Preview(dialog)->width());
        EXPECT_LE(shown.height(), Preview(dialog)->height());
        EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0 / 3.0, 0.02);
        EXPECT_LE(Distance(shown, shown.width() / 4, shown.height() / 4, Qt::red), 8);
    }
}

TEST_F(PictureOpenDialogTest, BrokenFilesAndDecodingBombsLeaveThePreviewEmpty) {
    Write("a-photo.png", EncodeWithQt(Quarters(40, 30), "png"));
    Write("b-broken.png", "not a picture");
    Write("c-cut.jpg", EncodeJpeg(Quarters(40, 30)).left(300));
    Write("d-bomb.jpg", WithDeclaredSize(EncodeJpeg(Quarters(40, 30)), "jpg", 30000, 30000));
    Write("e-bomb.png", WithDeclaredSize(EncodeWithQt(Quarters(40, 30), "png"), "png", 20000, 20000));
    PictureOpenDialog dialog;
    dialog.setDirectory(m_dir.path());
    dialog.show();
    for (const char* name : {"b-broken.png", "c-cut.jpg", "d-bomb.jpg", "e-bomb.png"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(PreviewOfClick(dialog, QStringLiteral("a-photo.png")).isNull());
        EXPECT_TRUE(PreviewOfClick(dialog, QString::fromLatin1(name)).isNull());
    }
}

TEST_F(PictureOpenDialogTest, DialogPreviewRefusesAHugeFileUnread) {
    Write("photo.png", EncodeWithQt(Quarters(40, 30), "png"));
    ASSERT_FALSE(SparseFile(m_dir.filePath("huge.png")).isEmpty());
    PictureOpenDialog dialog;
    dialog.setDirectory(m_dir.path());
    dialog.show();
    ASSERT_FALSE(PreviewOfClick(dialog, "photo.png").isNull());

    const qint64 before = BytesReadSoFar();
    EXPECT_TRUE(PreviewOfClick(dialog, "huge.png").isNull());
    EXPECT_LT(BytesReadSoFar() - before, kSmallReadBytes);
}

// The list moves on with each arrow key while a big photo is being decoded,
// and only the last highlighted file's preview is shown.
TEST_F(PictureOpenDialogTest, ArrowKeysAnswerAtOnceAndTheLatestFileWins) {
    Write("1-magenta.png", EncodeWithQt(Solid(Qt::magenta), "png"));
    Write("2-photo.jpg", QuartersJpeg(6000, 4000));
    Write("3-cyan.png", EncodeWithQt(Solid(Qt::cyan), "png"));
    PictureOpenDialog dialog;
    dialog.setDirectory(m_dir.path());
    dialog.show();
    const QImage first = PreviewOfClick(dialog, "1-magenta.png");
    ASSERT_FALSE(first.isNull());
    EXPECT_LE(Distance(first, first.width() / 2, first.height() / 2, Qt::magenta), 2);

    QTreeView* view = FileList(dialog);
    QSignalSpy reports(Loader(dialog), &PicturePreviewLoader::previewReady);
    // No event is handled between these steps: a preview made on the
    // window's thread would be shown by the time the key returns.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("2-photo.jpg"));
    EXPECT_TRUE(Preview(dialog)->pixmap().isNull());
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("3-cyan.png"));
    EXPECT_TRUE(Preview(dialog)->pixmap().isNull());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }, kPatienceMs));
    // The photo's decode has ended before the last file's began (one worker):
    // a report of it would have come first.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1);
    const QImage shown = Preview(dialog)->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(Distance(shown, shown.width() / 2, shown.height() / 2, Qt::cyan), 2);
}

TEST_F(PictureOpenDialogTest, ClosingWhileAPhotoDecodesIsSafe) {
    Write("1-small.png", EncodeWithQt(Solid(Qt::magenta), "png"));
    Write("2-photo.jpg", QuartersJpeg(6000, 4000));
    auto dialog = std::make_unique<PictureOpenDialog>();
    dialog->setDirectory(m_dir.path());
    dialog->show();
    ASSERT_FALSE(PreviewOfClick(*dialog, "1-small.png").isNull());
    QTest::keyClick(FileList(*dialog), Qt::Key_Down);
    dialog.reset();
    QCoreApplication::processEvents();
}

// A path typed while another window holds the keyboard (the dialog's own
// completion list does, for a moment, each time it opens; a slow machine
// takes the keys after that moment) opens the file typed, not a folder the
// name passed through on its way.
TEST_F(PictureOpenDialogTest, ATypedPathOpensItsFileWhileAnotherWindowHoldsTheKeyboard) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    const QString picture = Write(QStringLiteral("folder/picture.png"), EncodeWithQt(Solid(Qt::cyan), "png"));
    PictureOpenDialog dialog;
    dialog.setDirectory(m_dir.path());
    dialog.show();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QDir(m_dir.path()).filePath(QStringLiteral("folder/picture.png")));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList{picture});
}

}  // namespace
