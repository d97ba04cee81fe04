// Start-up of the main window: the time from making the window to its first
// painted frame (target under 300 ms), and the resident memory of the
// program once started (target under 60 MB).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>

#include "app/Fonts.h"
#include "app/PuzzleMenu.h"

namespace {

constexpr int kSettleMs = 600;      // resident size unchanged this long counts as started
constexpr int kMaxWaitMs = 10000;   // give up on a program that never settles
constexpr int kPollMs = 50;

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

// Window made, artwork loaded, banner painted, shown and painted once.
void BM_StartupToFirstFrame(benchmark::State& state) {
    tilora::InstallFontSubstitutes();
    for (auto _ : state) {
        auto window = std::make_unique<tilora::TPuzzleMenu>();
        ShowUntilPainted(*window);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// The real program, started on the same platform as this process, measured
// once its resident size has stopped growing; then it is stopped again.
void BM_ResidentMemoryAfterStart(benchmark::State& state) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tilora");
    for (auto _ : state) {
        QProcess tilora;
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
        tilora.terminate();
        if (!tilora.waitForFinished(3000)) {
            tilora.kill();
            tilora.waitForFinished();
        }
        state.counters["resident_MB"] = double(resident) / 1024.0;
        state.counters["settled_after_ms"] = double(clock.elapsed());
    }
}
BENCHMARK(BM_ResidentMemoryAfterStart)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
