// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The game as a family gets it: the installed Debian package (the package's
// own tests, debian/tests, install it first), its /usr/games/tilora played
// on an X server of its own. "Pobierz" shows the demo gallery the installed
// game serves itself and a picture becomes the puzzle; "Drukuj" prints it to
// a PDF file; "Otwórz" opens a Windows metafile; "Zamknij" ends the game.
// That installing and purging the package leaves nothing behind, piuparts
// checks (scripts/test.sh).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

#include "intake/tests/IntakeFixtures.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/GalleryOnScreen.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/OpenDialog.h"
#include "tests/e2e/WindowGeometry.h"
#include "tests/e2e/XSession.h"

#include "SiteAddresses.h"

namespace tilora::e2e {
namespace {

constexpr int kStartTimeoutMs = 90000;  // generous on a busy machine
const QString kGame = QStringLiteral("/usr/games/tilora");
// The print dialog's file name when none is chosen: print.pdf in the home folder.
const QString kPrintedFile = QStringLiteral("print.pdf");
// The metafile: a blue rectangle on a white page, and how much of the board
// its pieces' blue covers at least once it is the puzzle.
constexpr QRgb kMetafileBlue = qRgb(0, 0, 255);
constexpr double kBlueOnBoard = 0.05;

// One line of a text file that begins with `start`, or an empty text.
QString LineStartingWith(const QString& fileName, const QString& start) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(start)) return line;
    }
    return {};
}

// Waits until a file is there and its size stays put across two looks.
bool WaitForFinishedFile(const QString& fileName, int timeoutMs) {
    constexpr int kPollMs = 250;
    QElapsedTimer clock;
    clock.start();
    qint64 lastSize = -1;
    while (clock.elapsed() < timeoutMs) {
        const QFileInfo file(fileName);
        const qint64 size = file.exists() ? file.size() : -1;
        if (size > 0 && size == lastSize) return true;
        lastSize = size;
        QThread::msleep(kPollMs);
    }
    return false;
}

TEST(InstalledGame, PlaysPrintsOpensAMetafileAndCloses) {
    if (!ConfiguredSiteRootUrl().isEmpty()) GTEST_SKIP() << "built for a site of its own, not the built-in demo gallery";
    // The game lives where Debian keeps games, and its menu entry starts it there.
    EXPECT_TRUE(QFileInfo(kGame).isExecutable());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/bin/tilora")));
    EXPECT_TRUE(QFileInfo(QStringLiteral("/usr/share/man/man6/tilora.6.gz")).isFile());
    EXPECT_TRUE(QFileInfo(QStringLiteral("/usr/share/tilora/sounds/join.wav")).isFile()) << "the join sound was not installed";
    EXPECT_EQ(LineStartingWith(QStringLiteral("/usr/share/applications/org.tilora.Tilora.desktop"), QStringLiteral("Exec=")),
              QStringLiteral("Exec=/usr/games/tilora"));

    const QString artifacts = QStringLiteral(INSTALL_ARTIFACTS);
    QDir(artifacts).removeRecursively();
    Desktop desktop(artifacts);
    {
        XSession session(WindowManager::None, QDir(artifacts).filePath(QStringLiteral("x.log")));
        ASSERT_TRUE(session.Ready()) << session.Error().toStdString();
        // A home of its own, where the print dialog offers its file (the
        // test's working folder lies outside it).
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment environment = GameProcess::OnX();
        environment.insert(QStringLiteral("HOME"), home.path());
        GameProcess game(environment, kGame);
        ASSERT_TRUE(game.Started());
        const QImage screen = desktop.ShotWhen(
            QStringLiteral("started"), [](const QImage& s) { return FindWindowByEmptyBoard(s).has_value(); },
            kStartTimeoutMs);
        const std::optional<QPoint> corner = FindWindowByEmptyBoard(screen);
        ASSERT_TRUE(corner) << "the installed game's window did not appear";
        const qint64 pid = game.Process().processId();
        const QStringList windows = Desktop::WindowsOf(pid);
        ASSERT_EQ(windows.size(), 1);

        // "Pobierz": the demo gallery, from the installed files; a picture becomes the puzzle.
        GalleryOnScreen gallery(desktop, pid, windows.front());
        ASSERT_TRUE(desktop.Click(*corner + kGetPictureButton));
        const QString window = gallery.WaitForWindow(kStartTimeoutMs);
        ASSERT_FALSE(window.isEmpty()) << "no gallery window";
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
        EXPECT_TRUE(maps.readAll().contains("/usr/lib/tilora/tilora-gallery")) << "the gallery module is not the installed one";
        const std::optional<QRect> place = Desktop::Geometry(window);
        ASSERT_TRUE(place);
        ASSERT_TRUE(gallery.WaitForPage(*place)) << "the gallery page did not show";
        ASSERT_TRUE(gallery.PickFirstPicture(*place, *corner))
            << "the gallery did not close with the picture cut into pieces on the board";

        // "Drukuj": the print dialog's own choice, a PDF file, takes the picture.
        ASSERT_TRUE(desktop.Click(*corner + kPrintButton));
        const QString dialog = gallery.WaitForWindow(kStepTimeoutMs);
        ASSERT_FALSE(dialog.isEmpty()) << "no print dialog";
        desktop.Shot(QStringLiteral("print-dialog"));
        ASSERT_TRUE(Desktop::Focus(dialog));
        ASSERT_TRUE(desktop.Key(QStringLiteral("Return")));
        const QString printed = QDir(home.path()).filePath(kPrintedFile);
        ASSERT_TRUE(WaitForFinishedFile(printed, kStepTimeoutMs)) << "nothing was printed to " << printed.toStdString();
        QString images;
        ASSERT_TRUE(Desktop::Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), printed}, &images));
        // A heading of two lines, then one line for the one picture.
        EXPECT_EQ(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3) << images.toStdString();

        // "Otwórz": a Windows metafile becomes the puzzle.
        const QString metafile = testkit::WriteFile(
            home.path(), QStringLiteral("rectangle.wmf"),
            testkit::PlaceableWmf(200, 100, QRect(20, 20, 160, 60), kMetafileBlue));
        ASSERT_TRUE(gallery.OtherWindows().isEmpty()) << "the print dialog is still open";
        const QString opened = OpenThroughDialog(desktop, pid, *corner + kOpenButton, metafile);
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
        const auto metafileOnBoard = [](const QImage& s) { return ShareOfColour(BoardOf(s), kMetafileBlue) > kBlueOnBoard; };
        EXPECT_TRUE(metafileOnBoard(desktop.ShotWhen(QStringLiteral("metafile"), metafileOnBoard)))
            << "the metafile's pieces are not on the board";

        // "Zamknij" ends the game normally.
        ASSERT_TRUE(desktop.Click(*corner + kCloseButton));
        ASSERT_TRUE(game.Ended(kStepTimeoutMs)) << "the game did not end";
        EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.Process().exitCode(), 0);
    }
}

}  // namespace
}  // namespace tilora::e2e
