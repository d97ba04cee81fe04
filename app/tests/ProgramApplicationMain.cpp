// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// main() of the tests that need the program's own application object, the
// one that shows an error leaving an event handler in the error box.
#include <gtest/gtest.h>

#include "app/ErrorHandler.h"
#include "common/tests/TestRuntimeFolder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const tilora::testkit::TestRuntimeFolder runtime;
    testing::InitGoogleTest(&argc, argv);
    tilora::TiloraApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
