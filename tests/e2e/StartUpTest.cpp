// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The real program's start on an X server: its window appears without
// loading anything that only the gallery or later play needs. The OpenGL
// drivers (Mesa with LLVM) take most of a start when loaded; only the
// gallery's embedded browser needs them, and the gallery module loads them
// when it is first made ready or opened. Printing and the metafile readers
// are linked into the program and mapped from its start; the sound server is
// first met with the first puzzle.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/e2e/Desktop.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {
namespace {

constexpr int kStartTimeoutMs = 90000;  // generous for a sanitizer build on a busy machine

// What must not be mapped into the program once its window shows.
const struct {
    const char* what;
    const char* mapped;  // a part of the mapped file's path
} kNotYetMapped[] = {
    // the OpenGL drivers, as opposed to the small dispatch libraries every Qt GUI program links
    {"OpenGL drivers", "libGLX_mesa"},
    {"OpenGL drivers", "libEGL_mesa"},
    {"OpenGL drivers", "swrast_dri"},
    {"OpenGL drivers", "libgallium"},
    {"OpenGL drivers", "libLLVM"},
    {"OpenGL drivers", "libglapi"},
    {"the gallery module", "tilora-gallery"},
    // the built-in gallery's server: nothing of it listens before "Pobierz"
    {"the gallery server", "libmicrohttpd"},
    // the browser's engine, whatever loads it
    {"the embedded browser", "libQt6WebEngineCore"},
    // the sound server's connection, made with the first puzzle
    {"the sound server's client", "libpulse"},
    {"the sound server's client", "libcanberra-pulse"},
};

TEST(StartUp, TheWindowAppearsWithoutLoadingWhatOnlyLaterWorkNeeds) {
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
    for (const auto& part : kNotYetMapped)
        EXPECT_FALSE(mapped.contains(part.mapped)) << part.what << ": " << part.mapped << " is mapped";
}

}  // namespace
}  // namespace tilora::e2e
