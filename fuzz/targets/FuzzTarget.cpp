// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The libFuzzer program of every fuzz target: the environment variable
// TILORA_FUZZ_TARGET names the target (a name of FuzzTargets()). Named
// "list", the program prints the names, one a line, and exits, so that the
// fuzz script takes them from the same table as the targets themselves.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzEntryPoints.h"

namespace {

const tilora::fuzz::FuzzTarget* g_target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const QString wanted = qEnvironmentVariable("TILORA_FUZZ_TARGET");
    if (wanted == QLatin1String("list")) {
        for (const auto& target : tilora::fuzz::FuzzTargets()) std::printf("%s\n", qPrintable(target.name));
        std::exit(0);
    }
    // The metafile readers draw with QPainter, which wants a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    for (const auto& target : tilora::fuzz::FuzzTargets())
        if (target.name == wanted) g_target = &target;
    if (g_target == nullptr) tilora::fuzz::FuzzFailure("TILORA_FUZZ_TARGET names no fuzz target (\"list\" lists them)");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target->run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
