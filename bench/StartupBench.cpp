// Start-up of the main window: the time from making the window to its first
// painted frame (target under 300 ms), the resident memory of the program
// once started (target under 60 MB), and the whole program started on an X
// server beside a bare Qt window of the same size (goal: at most 1.3 times).
#include <benchmark/benchmark.h>

#include <poll.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "common/widgets/Fonts.h"
#include "app/MainWindow.h"
#include "bench/ProcessTimes.h"

namespace {

using tilora::bench::CpuMs;
using tilora::bench::Median;
using tilora::bench::StopProcess;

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
        auto window = std::make_unique<tilora::MainWindow>();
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
        StopProcess(tilora);
        state.counters["resident_MB"] = double(resident) / 1024.0;
        state.counters["settled_after_ms"] = double(clock.elapsed());
    }
}
BENCHMARK(BM_ResidentMemoryAfterStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// The X server of the side-by-side start-up: started by the benchmark itself,
// so that no window manager runs and the root is black (-br), which makes a
// window's first painted pixels easy to see.
const QStringList kXvfbArguments = {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                    QStringLiteral("0"),          QStringLiteral("1280x1024x24"),
                                    QStringLiteral("-br"),        QStringLiteral("-nolisten"),
                                    QStringLiteral("tcp")};
constexpr int kXvfbStartMs = 10000;
constexpr int kStartsEach = 21;  // alternating, so a passing load hits both alike
constexpr int kFramePollUs = 500;
constexpr uint32_t kBlackRoot = 0;

constexpr uint32_t kRgbBits = 0xFFFFFF;

struct StartTimes {
    double wallMs, cpuMs;
};

class XvfbServer {
public:
    XvfbServer() {
        m_process.start(QStringLiteral("Xvfb"), kXvfbArguments);
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < kXvfbStartMs) m_process.waitForReadyRead(100);
        const QByteArray number = m_process.readLine().trimmed();
        if (number.isEmpty()) return;
        m_display = ":" + number;
        m_connection = xcb_connect(m_display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection)) return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, events);
        xcb_flush(m_connection);
    }
    ~XvfbServer() {
        if (m_connection) xcb_disconnect(m_connection);
        StopProcess(m_process);
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool ready() const { return m_connection && !xcb_connection_has_error(m_connection); }
    const QByteArray& display() const { return m_display; }

    // Wall milliseconds from starting program until a window of it is mapped
    // and its centre pixel painted (-1 when that does not happen in time), and
    // the CPU milliseconds the program used in all (it idles once shown).
    StartTimes timeToVisibleWindow(const QString& program) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(program, {});
        const xcb_window_t window = waitForMappedWindow(clock);
        const bool painted = window != XCB_NONE && waitForPaintedCentre(window, clock);
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        const double cpuBefore = CpuMs(RUSAGE_CHILDREN);
        StopProcess(process);
        drainEvents();
        return {painted ? elapsed : -1, CpuMs(RUSAGE_CHILDREN) - cpuBefore};
    }

private:
    xcb_window_t waitForMappedWindow(const QElapsedTimer& clock) {
        pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (clock.elapsed() < kMaxWaitMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                std::free(event);
                if (mapped) return window;
            }
            poll(&connection, 1, kPollMs);
        }
        return XCB_NONE;
    }

    bool waitForPaintedCentre(xcb_window_t window, const QElapsedTimer& clock) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!geometry) return false;
        const int16_t x = int16_t(geometry->x + geometry->width / 2), y = int16_t(geometry->y + geometry->height / 2);
        std::free(geometry);
        while (clock.elapsed() < kMaxWaitMs) {
            xcb_get_image_reply_t* pixel = xcb_get_image_reply(
                m_connection, xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, x, y, 1, 1, ~0u), nullptr);
            uint32_t colour = kBlackRoot;
            if (pixel && xcb_get_image_data_length(pixel) >= int(sizeof colour))
                std::memcpy(&colour, xcb_get_image_data(pixel), sizeof colour);
            std::free(pixel);
            if ((colour & kRgbBits) != kBlackRoot) return true;
            QThread::usleep(kFramePollUs);
        }
        return false;
    }

    // Drops the events of a finished start (unmap, destroy) after a round trip.
    void drainEvents() {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) std::free(event);
    }

    QProcess m_process;
    QByteArray m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

// The real program from its start to its first painted frame on an X server,
// and in the same run a bare Qt Widgets window of the same size (the floor).
void BM_StartupBesideBareQtWindow(benchmark::State& state) {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString programs[] = {folder + QStringLiteral("/tilora"), folder + QStringLiteral("/tilora-bare-window")};
    XvfbServer server;
    if (!server.ready()) return state.SkipWithError("Xvfb could not be started");
    for (auto _ : state) {
        std::vector<double> wall[2], cpu[2];
        for (int start = 0; start < kStartsEach; ++start) {
            for (int which = 0; which < 2; ++which) {
                const StartTimes times = server.timeToVisibleWindow(programs[which]);
                if (times.wallMs < 0) return state.SkipWithError("a window did not appear");
                wall[which].push_back(times.wallMs);
                cpu[which].push_back(times.cpuMs);
            }
        }
        state.counters["tilora_ms"] = Median(wall[0]);
        state.counters["bare_qt_ms"] = Median(wall[1]);
        state.counters["ratio"] = Median(wall[0]) / Median(wall[1]);
        state.counters["tilora_cpu_ms"] = Median(cpu[0]);
        state.counters["bare_qt_cpu_ms"] = Median(cpu[1]);
        state.counters["cpu_ratio"] = Median(cpu[0]) / Median(cpu[1]);
    }
}
BENCHMARK(BM_StartupBesideBareQtWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
