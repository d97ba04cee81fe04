// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery opening as a child meets it, in the real program on an X
// server of the benchmark's own: a click on "Pobierz" until the gallery page
// is painted on the screen, the first time in a run and later times; beside
// it, in the same run, a bare Qt WebEngine program started from nothing
// showing the same page in the same size (tilora-bare-browser), from its
// start until that page is painted. Painted means the same for both: at
// least a fifth of the gallery's page panel, read from the X server's screen,
// shows the page's background colour. Also the program's resident memory
// (with its browser processes) after start, and after the pointer rested on
// "Pobierz" without a press. And what the gallery leaves behind: the idle
// wake-ups, CPU and memory of the game's whole process tree, its browser's
// processes included, at its start, after a rest on "Pobierz" and after the
// gallery closed, beside the bare browser's idle figures.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <vector>

#include "bench/ProcessTimes.h"
#include "bench/XvfbServer.h"
#include "gallery/GalleryWindowLayout.h"
#include "gallery/GallerySite.h"
#include "gallery/SiteServer.h"
#include "tests/e2e/WindowGeometry.h"
#include "tests/xserver/XTools.h"

namespace {

using namespace tilora;
using bench::Median;
using bench::XvfbServer;
using xserver::XTools;

constexpr int kRounds = 5;          // each: the bare browser once, then the game with its openings
constexpr int kLaterOpenings = 3;   // after the first one of each game run
// A child playing between closing the gallery and pointing at "Pobierz" again.
constexpr int kPlayingMs = 1500;
// The game idles this long after its first frame before the child points.
constexpr int kSettleMs = 1000;
// After pointing without a press, the memory is read once this long has passed.
constexpr int kAfterPointingMs = 4000;
// The share of the page panel in the page's background colour that counts as the page painted.
constexpr double kPagePainted = 0.2;

QString Program(const char* name) { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name; }

QRect PagePanelOf(const QRect& window) { return e2e::kGalleryPagePanel.translated(window.topLeft()); }

// A window that shows the gallery page, and when its page was painted.
struct PageWindow {
    xcb_window_t window = XCB_NONE;
    QRect place;
    double paintedMs = -1;  // from the clock's start; -1 when it was not painted in time
};

PageWindow UntilPagePainted(XvfbServer& server, const QElapsedTimer& clock) {
    PageWindow shown;
    shown.window = server.WaitForMappedWindow(clock);
    if (shown.window == XCB_NONE) return shown;
    shown.place = server.Geometry(shown.window);
    if (server.WaitForColourShare(PagePanelOf(shown.place), e2e::kGalleryPageBackground, kPagePainted, clock))
        shown.paintedMs = double(clock.nsecsElapsed()) / 1e6;
    return shown;
}

// Starts the bare browser; milliseconds until its page is painted, or -1.
double StartBareBrowser(XvfbServer& server, const QString& pageUrl, QProcess& browser) {
    browser.setProcessEnvironment(server.Environment());
    QElapsedTimer clock;
    clock.start();
    browser.start(Program("tilora-bare-browser"), {pageUrl});
    return UntilPagePainted(server, clock).paintedMs;
}

void StopBareBrowser(XvfbServer& server, QProcess& browser) {
    XTools::Stop(browser);
    server.DrainEvents();
}

double BareBrowserUntilPainted(XvfbServer& server, const QString& pageUrl) {
    QProcess browser;
    const double ms = StartBareBrowser(server, pageUrl, browser);
    StopBareBrowser(server, browser);
    return ms;
}

// The game, started and shown, with its main window's place.
struct RunningGame {
    QProcess process;
    QRect window;
};

bool StartGame(XvfbServer& server, RunningGame& game) {
    game.process.setProcessEnvironment(server.Environment());
    QElapsedTimer clock;
    clock.start();
    game.process.start(Program("tilora"), {});
    const xcb_window_t window = server.WaitForMappedWindow(clock);
    if (window == XCB_NONE || !server.WaitForPaintedCentre(window, clock)) return false;
    game.window = server.Geometry(window);
    QThread::msleep(kSettleMs);
    return true;
}

QPoint GalleryButton(const RunningGame& game) { return game.window.topLeft() + e2e::kGetPictureButton; }
// Where the pointer waits before it moves onto "Pobierz": the banner, away from every control.
QPoint AwayFromButtons(const RunningGame& game) { return game.window.topLeft() + e2e::kBannerGrip; }

// The pointer comes onto "Pobierz" and rests there pointingMs before it clicks.
bool PointAtGallery(const RunningGame& game, int pointingMs) {
    if (!XTools::MoveTo(AwayFromButtons(game)) || !XTools::MoveTo(GalleryButton(game)))
        return false;
    QThread::msleep(pointingMs);
    return true;
}

// One opening: milliseconds from the click until the page is painted, then
// the gallery closed again by its close button; -1 when something failed.
double OpenGallery(XvfbServer& server, const RunningGame& game, int pointingMs) {
    // The clock starts before the release that makes the click, so that the
    // time the tool takes to send it counts against the game.
    if (!PointAtGallery(game, pointingMs) || !XTools::Press()) return -1;
    QElapsedTimer clock;
    clock.start();
    if (!XTools::Release()) return -1;
    const PageWindow gallery = UntilPagePainted(server, clock);
    if (gallery.paintedMs < 0) return -1;
    QElapsedTimer closing;
    closing.start();
    if (!XTools::Click(gallery.place.topLeft() + gallery::layout::kCloseButtonRect.center()) ||
        !server.WaitForUnmapped(gallery.window, closing))
        return -1;
    return gallery.paintedMs;
}

// The site served for the bare browser as the game serves it for itself.
QString ServedPageUrl(SiteServer& server) { return GallerySiteAt(server.RootUrl().toString()).pageUrl.toString(); }

// The argument: how long the pointer rests on "Pobierz" before the press,
// in ms. A child's hand slows down on the button before it presses; 0 is a
// press with no rest at all.
void BM_GalleryOpenBesideBareBrowser(benchmark::State& state) {
    const int pointingMs = int(state.range(0));
    XvfbServer server;
    if (!server.Ready()) return state.SkipWithError("Xvfb could not be started");
    SiteServer site(QStringLiteral(TILORA_SITE_DIR));
    const QString pageUrl = ServedPageUrl(site);
    for (auto _ : state) {
        std::vector<double> bare, first, later;
        for (int round = 0; round < kRounds; ++round) {
            bare.push_back(BareBrowserUntilPainted(server, pageUrl));
            RunningGame game;
            if (!StartGame(server, game)) return state.SkipWithError("the game did not start");
            first.push_back(OpenGallery(server, game, pointingMs));
            for (int opening = 0; opening < kLaterOpenings; ++opening) {
                QThread::msleep(kPlayingMs);
                later.push_back(OpenGallery(server, game, pointingMs));
            }
            XTools::Stop(game.process);
            server.DrainEvents();
        }
        for (const auto* times : {&bare, &first, &later})
            for (double ms : *times)
                if (ms < 0) return state.SkipWithError("a page was not painted");
        state.counters["bare_browser_ms"] = Median(bare);
        state.counters["first_open_ms"] = Median(first);
        state.counters["later_open_ms"] = Median(later);
        state.counters["first_ratio"] = Median(first) / Median(bare);
        state.counters["later_ratio"] = Median(later) / Median(bare);
    }
}
BENCHMARK(BM_GalleryOpenBesideBareBrowser)->Arg(300)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's resident memory, with every process it started, once started
// and idle, and again after the pointer rested on "Pobierz" without a press.
void BM_MemoryAfterPointingAtGallery(benchmark::State& state) {
    XvfbServer server;
    if (!server.Ready()) return state.SkipWithError("Xvfb could not be started");
    for (auto _ : state) {
        RunningGame game;
        if (!StartGame(server, game)) return state.SkipWithError("the game did not start");
        const double started = bench::ResidentMegabytesOfTree(game.process.processId());
        const bool pointed = PointAtGallery(game, int(state.range(0))) &&
                             XTools::MoveTo(AwayFromButtons(game));
        QThread::msleep(kAfterPointingMs);
        const double afterPointing = bench::ResidentMegabytesOfTree(game.process.processId());
        XTools::Stop(game.process);
        server.DrainEvents();
        if (!pointed) return state.SkipWithError("the pointer could not be moved");
        state.counters["started_MB"] = started;
        state.counters["after_pointing_MB"] = afterPointing;
    }
}
BENCHMARK(BM_MemoryAfterPointingAtGallery)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- What the gallery leaves behind -----------------------------------------

constexpr int kIdleWatchMs = 30000;       // each idle figure: the whole tree watched this long
constexpr int kShortlyAfterMs = 10000;    // after the rest: when the window made for it has gone
constexpr int kLongAfterMs = 150000;      // after the rest or the close: when everything has gone
constexpr int kBareSettleMs = 2000;       // the bare browser idles this long after its page painted
constexpr int kRestMs = 300;

struct IdleFigure {
    bench::IdleRates rates;
    double residentMb = 0;
    double proportionalMb = 0;
    int processes = 0;
};

IdleFigure WatchIdle(qint64 pid) {
    const bench::TreeActivity before = bench::ActivityOfTree(pid);
    QThread::msleep(kIdleWatchMs);
    const bench::TreeActivity after = bench::ActivityOfTree(pid);
    return {bench::RatesBetween(before, after, kIdleWatchMs / 1000.0), bench::ResidentMegabytesOfTree(pid),
            bench::ProportionalMegabytesOfTree(pid), after.processes};
}

void SleepUntil(const QElapsedTimer& clock, int ms) {
    if (clock.elapsed() < ms) QThread::msleep(ms - clock.elapsed());
}

void Report(benchmark::State& state, const char* name, const IdleFigure& figure) {
    const std::string prefix(name);
    state.counters[prefix + "_wakeups_min"] = figure.rates.wakeUpsPerMinute;
    state.counters[prefix + "_cpu_ms_min"] = figure.rates.cpuMsPerMinute;
    state.counters[prefix + "_MB"] = figure.residentMb;
    state.counters[prefix + "_pss_MB"] = figure.proportionalMb;
    state.counters[prefix + "_processes"] = figure.processes;
}

// One run of the game: started; 10 s and 150 s after the pointer rested on
// "Pobierz" without a press; an opening then (after the window was let go);
// right after that gallery closed and 150 s later; another opening. Before
// it, the bare browser idling with the page painted.
void BM_GalleryLeavesNothingBehind(benchmark::State& state) {
    XvfbServer server;
    if (!server.Ready()) return state.SkipWithError("Xvfb could not be started");
    SiteServer site(QStringLiteral(TILORA_SITE_DIR));
    const QString pageUrl = ServedPageUrl(site);
    for (auto _ : state) {
        QProcess bare;
        const double bareOpenMs = StartBareBrowser(server, pageUrl, bare);
        QThread::msleep(kBareSettleMs);
        const IdleFigure bareIdle = WatchIdle(bare.processId());
        StopBareBrowser(server, bare);

        RunningGame game;
        if (!StartGame(server, game)) return state.SkipWithError("the game did not start");
        const qint64 pid = game.process.processId();
        const IdleFigure started = WatchIdle(pid);

        QElapsedTimer sinceRest;
        sinceRest.start();
        if (!PointAtGallery(game, kRestMs) || !XTools::MoveTo(AwayFromButtons(game)))
            return state.SkipWithError("the pointer could not be moved");
        SleepUntil(sinceRest, kShortlyAfterMs);
        const IdleFigure shortlyAfterRest = WatchIdle(pid);
        SleepUntil(sinceRest, kLongAfterMs);
        const IdleFigure longAfterRest = WatchIdle(pid);

        const double openAfterRestReleaseMs = OpenGallery(server, game, kRestMs);
        QElapsedTimer sinceClose;
        sinceClose.start();
        const IdleFigure afterClose = WatchIdle(pid);
        SleepUntil(sinceClose, kLongAfterMs);
        const IdleFigure longAfterClose = WatchIdle(pid);
        const double openAfterCloseReleaseMs = OpenGallery(server, game, kRestMs);
        XTools::Stop(game.process);
        server.DrainEvents();
        if (bareOpenMs < 0 || openAfterRestReleaseMs < 0 || openAfterCloseReleaseMs < 0)
            return state.SkipWithError("a page was not painted");

        Report(state, "bare_browser", bareIdle);
        Report(state, "started", started);
        Report(state, "rest_10s", shortlyAfterRest);
        Report(state, "rest_150s", longAfterRest);
        Report(state, "closed_0s", afterClose);
        Report(state, "closed_150s", longAfterClose);
        state.counters["bare_open_ms"] = bareOpenMs;
        state.counters["open_after_rest_release_ms"] = openAfterRestReleaseMs;
        state.counters["open_after_close_release_ms"] = openAfterCloseReleaseMs;
    }
}
BENCHMARK(BM_GalleryLeavesNothingBehind)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
