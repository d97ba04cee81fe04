// libFuzzer entry of one fuzz target, chosen at build time by
// TILORA_FUZZ_TARGET (the name used in FuzzTargets()).
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzEntryPoints.h"

namespace {

const tilora::fuzz::FuzzTarget* g_target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The metafile readers draw with QPainter, which wants a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    for (const auto& target : tilora::fuzz::FuzzTargets())
        if (target.name == QLatin1String(TILORA_FUZZ_TARGET)) g_target = &target;
    if (g_target == nullptr) tilora::fuzz::FuzzFailure("unknown fuzz target " TILORA_FUZZ_TARGET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target->run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
