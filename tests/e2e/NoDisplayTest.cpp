// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The real program started where no desktop can be reached (over ssh, from a
// text console, with a display that is gone): one line on the standard error
// that says a graphical desktop is needed, exit status 1, and no abort.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace tilora::e2e {
namespace {

constexpr int kEndTimeoutMs = 60000;  // a busy machine

struct NoDesktop {
    const char* name;
    const char* platform;  // QT_QPA_PLATFORM, or nullptr for Qt's choice
    const char* display;   // DISPLAY, or nullptr for none
    const char* wayland;   // WAYLAND_DISPLAY, or nullptr for none
};

// A display naming a socket in a folder of the test's own, where nothing listens.
constexpr char kGone[] = "GONE";

const NoDesktop kNoDesktops[] = {
    {"NoDisplayAtAll", nullptr, nullptr, nullptr},
    {"XServerGone", nullptr, kGone, nullptr},
    {"XChosenWithoutDisplay", "xcb", nullptr, nullptr},
    {"WaylandCompositorGone", "wayland", nullptr, kGone},
};

class NoDisplay : public testing::TestWithParam<NoDesktop> {};

TEST_P(NoDisplay, SaysADesktopIsNeededAndEndsWithStatusOne) {
    const NoDesktop& desktop = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString gone = folder.filePath(QStringLiteral("nothing-listens"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_LOGGING_RULES"})
        environment.remove(QString::fromLatin1(name));
    const auto set = [&](const char* name, const char* value) {
        if (!value) return;
        environment.insert(QString::fromLatin1(name), qstrcmp(value, kGone) == 0 ? gone : QString::fromLatin1(value));
    };
    set("QT_QPA_PLATFORM", desktop.platform);
    set("DISPLAY", desktop.display);
    set("WAYLAND_DISPLAY", desktop.wayland);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(TILORA_EXECUTABLE), {});
    ASSERT_TRUE(game.waitForFinished(kEndTimeoutMs)) << "the game did not end";
    const QString said = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game was killed by a signal: " << said.toStdString();
    EXPECT_EQ(game.exitCode(), 1);
    const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << said.toStdString();
    EXPECT_TRUE(lines.front().contains(QStringLiteral("needs a graphical desktop"))) << said.toStdString();
    EXPECT_TRUE(game.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(WithoutDesktop, NoDisplay, testing::ValuesIn(kNoDesktops),
                         [](const testing::TestParamInfo<NoDesktop>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilora::e2e
