// The real program's start on an X server: its window appears without the
// OpenGL drivers having been loaded. They take most of a start when loaded
// (Mesa with LLVM); only the gallery's embedded browser needs them, and the
// gallery module loads them when it is first opened.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/e2e/Desktop.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {
namespace {

constexpr int kStartTimeoutMs = 90000;  // generous for a sanitizer build on a busy machine

// Libraries of the OpenGL drivers, as opposed to the small dispatch
// libraries every Qt GUI program links.
const char* const kDriverLibraries[] = {"libGLX_mesa", "libEGL_mesa", "swrast_dri", "libgallium", "libLLVM",
                                        "libglapi"};

TEST(StartUp, TheWindowAppearsWithoutLoadingTheOpenGlDrivers) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    Desktop desktop(QStringLiteral(STARTUP_ARTIFACTS));
    GameProcess game(GameProcess::OnX());
    ASSERT_TRUE(game.Started());
    const QImage screen = desktop.ShotWhen(
        QStringLiteral("started"), [](const QImage& shot) { return FindWindowByEmptyBoard(shot).has_value(); },
        kStartTimeoutMs);
    ASSERT_TRUE(FindWindowByEmptyBoard(screen).has_value()) << "the window did not appear";

    QFile maps(QStringLiteral("/proc/%1/maps").arg(game.Process().processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : kDriverLibraries) EXPECT_FALSE(mapped.contains(library)) << library << " is loaded";
}

}  // namespace
}  // namespace tilora::e2e
