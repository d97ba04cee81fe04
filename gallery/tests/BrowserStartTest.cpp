// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// What tells beforehand that the embedded browser would refuse to start: on
// the administrator's account, Chromium's sandbox must be turned off, by its
// variable or by its flag. (The browser itself is never started here.)
#include "gallery/BrowserStart.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace tilora {
namespace {

// Checks BrowserStartRefusal against settings of the two environment variables that can turn the
// sandbox off, expecting either this exact text or an empty string. The variables belong to the
// whole process, so each case sets or clears both before the call, and the fixture handles what
// was there before. The cases need the root account and are skipped on others.
const QString kRefusesRootText = QStringLiteral(
    "Nie można uruchomić przeglądarki galerii obrazków na koncie administratora (root). "
    "Uruchom grę na zwykłym koncie użytkownika.");

struct SandboxCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::optional<QByteArray> disableSandbox;  // QTWEBENGINE_DISABLE_SANDBOX, none when unset
    QByteArray flags;                          // QTWEBENGINE_CHROMIUM_FLAGS
    bool refused;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const SandboxCase& sandbox, std::ostream* out) { *out << sandbox.name; }

class BrowserStartAsRoot : public ::testing::TestWithParam<SandboxCase> {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "only the administrator's account is refused";
        for (const char* name : {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"})
            if (qEnvironmentVariableIsSet(name)) saved.emplace_back(name, qgetenv(name));
    }
    void TearDown() override {
        // A variable that was unset before the case has no entry in saved, so both are cleared
        // first and then the noted values put back.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        for (const auto& [name, value] : saved) qputenv(name, value);
    }
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_P(BrowserStartAsRoot, IsRefusedUnlessTheSandboxIsTurnedOff) {
    const SandboxCase& sandbox = GetParam();
    if (sandbox.disableSandbox)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", *sandbox.disableSandbox);
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", sandbox.flags);
    EXPECT_EQ(BrowserStartRefusal(), sandbox.refused ? kRefusesRootText : QString());
}

// Two cases pin down edges: a variable set to nothing still counts as set, and "--no-sandboxing"
// must not pass for "--no-sandbox", so a search for the bare text would fail. The doubled space
// checks that extra blanks between flags do no harm.
INSTANTIATE_TEST_SUITE_P(
    Sandbox, BrowserStartAsRoot,
    testing::Values(SandboxCase{"VariableSet", QByteArray("1"), "--disable-gpu", false},
                    SandboxCase{"VariableSetEmpty", QByteArray(""), "", false},
                    SandboxCase{"FlagAmongOthers", std::nullopt, "--disable-gpu  --no-sandbox", false},
                    SandboxCase{"NeitherVariableNorFlag", std::nullopt, "--disable-gpu", true},
                    SandboxCase{"OnlyAFlagThatStartsAlike", std::nullopt, "--no-sandboxing", true}),
    [](const testing::TestParamInfo<SandboxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilora
