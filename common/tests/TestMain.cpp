// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// main() of every test executable: a QApplication on the offscreen platform
// (unless the test command chose another, e.g. xcb under Xvfb), then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/tests/TestRuntimeFolder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const tilora::testkit::TestRuntimeFolder runtime;
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
