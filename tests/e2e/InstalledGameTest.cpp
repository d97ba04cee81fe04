// The game as a package installs it: the build installed into a temporary
// root (DESTDIR, prefix /usr, as the Debian package lays it out) and the
// installed program driven on an X server of its own. "Pobierz" shows the
// demo gallery that the installed game serves itself from its installed
// files, and a click on a picture makes the puzzle.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

#include "tests/e2e/Desktop.h"
#include "tests/e2e/GalleryOnScreen.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/WindowGeometry.h"
#include "tests/e2e/XSession.h"

#include "SiteAddresses.h"

namespace tilora::e2e {
namespace {

constexpr int kStartTimeoutMs = 90000;  // generous for a sanitizer build on a busy machine
constexpr int kInstallTimeoutMs = 120000;
const QString kPrefix = QStringLiteral("/usr");

// Installs the build under `root`; what went wrong, or an empty string.
QString InstallInto(const QString& root) {
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root);
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(CMAKE_PROGRAM),
                  {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), kPrefix});
    if (!install.waitForFinished(kInstallTimeoutMs) || install.exitStatus() != QProcess::NormalExit ||
        install.exitCode() != 0)
        return QString::fromLocal8Bit(install.readAll());
    return QString();
}

TEST(InstalledGame, PobierzShowsTheGalleryItServesItselfAndAPictureMakesAPuzzle) {
    if (!ConfiguredSiteRootUrl().isEmpty()) GTEST_SKIP() << "built for a site of its own, not the built-in demo gallery";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString installError = InstallInto(root.path());
    ASSERT_TRUE(installError.isEmpty()) << installError.toStdString();
    const QString usr = root.path() + kPrefix;
    ASSERT_TRUE(QFileInfo(usr + "/share/tilora/site/tapetki/index.html").isFile()) << "the site was not installed";
    EXPECT_TRUE(QFileInfo(usr + "/share/tilora/sounds/join.wav").isFile()) << "the join sound was not installed";

    const QString artifacts = QStringLiteral(INSTALL_ARTIFACTS);
    QDir(artifacts).removeRecursively();
    Desktop desktop(artifacts);
    XSession session(WindowManager::None, QDir(artifacts).filePath(QStringLiteral("x.log")));
    ASSERT_TRUE(session.Ready()) << session.Error().toStdString();
    std::optional<GameProcess> game;
    game.emplace(GameProcess::OnX(), usr + "/bin/tilora");
    ASSERT_TRUE(game->Started());
    const QImage screen = desktop.ShotWhen(
        QStringLiteral("started"), [](const QImage& s) { return FindWindowByEmptyBoard(s).has_value(); },
        kStartTimeoutMs);
    const std::optional<QPoint> corner = FindWindowByEmptyBoard(screen);
    ASSERT_TRUE(corner) << "the installed game's window did not appear";
    const qint64 pid = game->Process().processId();
    const QStringList windows = Desktop::WindowsOf(pid);
    ASSERT_EQ(windows.size(), 1);

    GalleryOnScreen gallery(desktop, pid, windows.front());
    ASSERT_TRUE(desktop.Click(*corner + kGetPictureButton));
    const QString window = gallery.WaitForWindow(kStartTimeoutMs);
    ASSERT_FALSE(window.isEmpty()) << "no gallery window";
    // The gallery came from the installed tree, not from the build.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains(QFile::encodeName(usr + "/lib/tilora/tilora-gallery")));

    const std::optional<QRect> place = Desktop::Geometry(window);
    ASSERT_TRUE(place);
    ASSERT_TRUE(gallery.WaitForPage(*place)) << "the gallery page did not show";
    EXPECT_TRUE(gallery.PickFirstPicture(*place, *corner))
        << "the gallery did not close with the picture cut into pieces on the board";
    game.reset();  // the game goes before its desktop
}

}  // namespace
}  // namespace tilora::e2e
