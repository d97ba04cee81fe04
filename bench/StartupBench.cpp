// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Start-up of the main window: the time from making the window to its first
// painted frame (target under 300 ms), the resident memory of the program
// once started (target under 60 MB), and the whole program started on an X
// server beside a bare Qt window of the same size (goal: at most 50 ms later).
// The last two run at a screen scale of 1 and of 2 (the argument, in
// hundredths): at 2 the skin is drawn from its 2x set, at twice the pixels.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>
#include <vector>

#include "common/widgets/Fonts.h"
#include "app/tests/GameWindow.h"
#include "bench/ProcessTimes.h"
#include "bench/XvfbServer.h"
#include "tests/xserver/XTools.h"

namespace {

using tilora::bench::kMaxWaitMs;
using tilora::bench::Median;
using tilora::bench::StartTimes;
using tilora::bench::XvfbServer;
using tilora::xserver::XTools;

constexpr int kSettleMs = 600;      // resident size unchanged this long counts as started
constexpr int kPollMs = 50;

// The screen scale of a benchmark's argument, in hundredths.
QString ScaleFactor(const benchmark::State& state) { return QString::number(double(state.range(0)) / 100); }

// Programs this process starts see the scale for as long as this lives.
class ScaleForChildren {
public:
    explicit ScaleForChildren(const QString& scale) { qputenv("QT_SCALE_FACTOR", scale.toLatin1()); }
    ~ScaleForChildren() { qunsetenv("QT_SCALE_FACTOR"); }
};

// Notes the first time the window paints itself.
class PaintProbe : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

void ShowUntilPainted(QWidget& window) {
    PaintProbe probe;
    window.installEventFilter(&probe);
    window.show();
    while (!probe.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&probe);
}

// VmRSS of a process in kilobytes, or -1 when it cannot be read.
long ResidentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Artwork loaded, game and window made as the program's start makes them,
// banner painted, shown and painted once.
void BM_StartupToFirstFrame(benchmark::State& state) {
    tilora::InstallFontSubstitutes();
    for (auto _ : state) {
        auto made = std::make_unique<tilora::GameWindow>();
        ShowUntilPainted(made->window);
        state.PauseTiming();
        made.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// The real program, started on the same platform as this process, measured
// once its resident size has stopped growing; then it is stopped again.
void BM_ResidentMemoryAfterStart(benchmark::State& state) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tilora");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), ScaleFactor(state));
    for (auto _ : state) {
        QProcess tilora;
        tilora.setProcessEnvironment(environment);
        tilora.start(program, {});
        if (!tilora.waitForStarted()) {
            state.SkipWithError("the tilora program did not start");
            return;
        }
        QElapsedTimer clock, settled;
        clock.start();
        settled.start();
        long resident = ResidentKilobytes(tilora.processId());
        while (settled.elapsed() < kSettleMs && clock.elapsed() < kMaxWaitMs) {
            QThread::msleep(kPollMs);
            const long now = ResidentKilobytes(tilora.processId());
            if (now != resident) settled.restart();
            resident = now;
        }
        XTools::Stop(tilora);
        state.counters["resident_MB"] = double(resident) / 1024.0;
        state.counters["settled_after_ms"] = double(clock.elapsed());
    }
}
BENCHMARK(BM_ResidentMemoryAfterStart)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kStartsEach = 21;  // alternating, so a passing load hits both alike

// The real program from its start to its first painted frame on an X server,
// and in the same run a bare Qt Widgets window of the same size (the floor).
void BM_StartupBesideBareQtWindow(benchmark::State& state) {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString programs[] = {folder + QStringLiteral("/tilora"), folder + QStringLiteral("/tilora-bare-window")};
    XvfbServer server;
    if (!server.Ready()) return state.SkipWithError("Xvfb could not be started");
    const ScaleForChildren scale(ScaleFactor(state));
    for (auto _ : state) {
        std::vector<double> wall[2], cpu[2];
        for (int start = 0; start < kStartsEach; ++start) {
            for (int which = 0; which < 2; ++which) {
                const StartTimes times = server.TimeToVisibleWindow(programs[which]);
                if (times.wallMs < 0) return state.SkipWithError("a window did not appear");
                wall[which].push_back(times.wallMs);
                cpu[which].push_back(times.cpuMs);
            }
        }
        state.counters["tilora_ms"] = Median(wall[0]);
        state.counters["bare_qt_ms"] = Median(wall[1]);
        state.counters["ratio"] = Median(wall[0]) / Median(wall[1]);
        state.counters["later_ms"] = Median(wall[0]) - Median(wall[1]);
        state.counters["tilora_cpu_ms"] = Median(cpu[0]);
        state.counters["bare_qt_cpu_ms"] = Median(cpu[1]);
        state.counters["cpu_ratio"] = Median(cpu[0]) / Median(cpu[1]);
    }
}
BENCHMARK(BM_StartupBesideBareQtWindow)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
