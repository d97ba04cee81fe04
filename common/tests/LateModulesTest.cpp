// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include "common/LateModules.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

// Checks the lookup of module functions against a test module that has to lie in one of the module
// folders beside the test program. One test calls the function it finds and asks for it again; the
// other makes the lookup fail and reads the error's text.
const QString kTestModule = QStringLiteral("tilora-test-module");
const QString kCannotLoad = QStringLiteral("Cannot start it: %1");
using Answer = int (*)();

TEST(LateModules, AFunctionIsFoundInItsModuleBesideTheProgramAndKept) {
    const Answer answer = ModuleFunction<Answer>(kTestModule, "TiloraTestAnswer", kCannotLoad);
    // Stops the test on null, since the next line calls through the pointer.
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(ModuleFunction<Answer>(kTestModule, "TiloraTestAnswer", kCannotLoad), answer);
}

TEST(LateModules, AMissingModuleOrFunctionIsAnErrorThatSaysWhy) {
    const struct {
        QString module;
        const char* function;
        const char* reason;  // a part of what the error says after the caller's text
    } cases[] = {
        {QStringLiteral("tilora-no-such-module"), "TiloraTestAnswer", "tilora-no-such-module"},
        {kTestModule, "TiloraNoSuchFunction", "TiloraNoSuchFunction"},
    };
    // The first row fails at loading, so its reason is the library's error text; the second loads
    // and fails at resolving, so its reason names the function.
    for (const auto& c : cases) {
        try {
            FindModuleFunction(c.module, c.function, kCannotLoad);
            // Reached only when nothing was thrown; the remaining rows still run.
            ADD_FAILURE() << c.function << " was found";
        } catch (const TiloraError& e) {
            EXPECT_TRUE(e.Text().startsWith(QStringLiteral("Cannot start it: "))) << e.Text().toStdString();
            EXPECT_TRUE(e.Text().contains(QLatin1String(c.reason))) << c.reason << ": " << e.Text().toStdString();
        }
    }
}

}  // namespace
}  // namespace tilora
