// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The gallery on loopback: downloading a 1 MB JPEG, the gallery window from
// opening to a visible page, a picture click to the make-puzzle call, and the
// resident memory over repeated opening and closing. Run under X (xcb) with
// the embedded browser's flags of the test command.
#include "gallery/GalleryWindow.h"
#include "gallery/PictureDownload.h"
#include "gallery/tests/EventLoopWait.h"
#include "gallery/tests/LoopbackHttpServer.h"
#include "gallery/tests/LoopbackSite.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageWriter>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QWebEngineView>

#include <unistd.h>

namespace {

using namespace tilora;
using testkit::HttpReply;
using testkit::HttpRequest;
using testkit::LoopbackHttpServer;
using testkit::RunEventLoopFor;
using testkit::SiteOn;
using testkit::WaitUntil;

// A lower bound, not the exact size: BigJpeg stops at the first image whose encoding reaches it,
// so the picture served is usually somewhat larger.
constexpr qint64 kPictureBytes = 1024 * 1024;
constexpr int kTimeoutMs = 20000;
constexpr int kCycles = 10;

// A noisy photo-like JPEG of at least 1 MB.
QByteArray BigJpeg() {
    // Built on the first call and kept, so later calls cost nothing and the sizes compared in the
    // click benchmark come from the same bytes. The fixed seed makes the noise the same in each
    // run.
    static const QByteArray bytes = [] {
        QRandomGenerator random(7);
        // Tries 800x600, then 1000x750, 1200x900 and so on. There is no upper width: the loop ends
        // only through the return below.
        for (int width = 800;; width += 200) {
            QImage image(width, width * 3 / 4, QImage::Format_RGB32);
            // The noise keeps JPEG from compressing the image well, so a moderate width is enough.
            // Red and green follow x and y with up to 63 added, wrapped to a byte: x = 250 with 10
            // added gives 260 & 0xFF = 4.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x + random.bounded(64)) & 0xFF, (y + random.bounded(64)) & 0xFF,
                                              random.bounded(256)));
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpg");
            writer.setQuality(92);
            writer.write(image);
            if (buffer.size() >= kPictureBytes) return buffer.data();
        }
    }();
    return bytes;
}

// With no body margin the link covers x 40 to 240 and y 40 to 140, so its centre is (140, 90), the
// point the click benchmark presses. Move the link and that point together.
const QByteArray kPage = R"(<!DOCTYPE html><html><body style="margin:0">
<a id="big" href="/tapetki/duzy.jpg" style="position:absolute;left:40px;top:40px;width:200px;height:100px;display:block;background:#ccc">127.0.0.1</a>
</body></html>)";

HttpReply Route(const HttpRequest& request) {
    if (request.path == "/tapetki/duzy.jpg") return {200, "image/jpeg", BigJpeg(), {}, false, -1};
    if (request.path == "/duzy/") return {200, "text/html", kPage, {}, false, -1};
    return testkit::FileReply(QStringLiteral(TILORA_SITE_DIR), request.path);
}

// The embedded browser ends the whole process when it starts as root with its
// sandbox on; such a run skips the browser's benchmarks instead.
bool BrowserCanStart(benchmark::State& state) {
    // The variable counts as set with any non-empty value. On false the state already carries its
    // error, so the caller has only to return.
    if (getuid() != 0 || !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) return true;
    state.SkipWithError("as root the embedded browser needs QTWEBENGINE_DISABLE_SANDBOX=1 (see scripts/test.sh)");
    return false;
}

QPointer<GalleryWindow> OpenAndWait(const GallerySite& site, MakePuzzleFromJpeg make = {}) {
    // The QPointer turns null when the window is deleted, which is how the waits here and in
    // CloseAndWait notice that it has gone.
    QPointer<GalleryWindow> window =
        new GalleryWindow(make ? make : [](const QByteArray&, const QString&) { return true; }, nullptr, site);
    window->setAttribute(Qt::WA_DeleteOnClose);  // gone once it has closed, as each measurement needs
    window->show();
    QWidget* cover = window->findChild<QWidget*>(QStringLiteral("loadingCover"));
    if (WaitUntil([&] { return cover->isHidden(); }, kTimeoutMs)) return window;
    window->close();  // e.g. the browser could not start
    WaitUntil([&] { return window.isNull(); }, kTimeoutMs);
    return nullptr;
}

// Deletion on close happens through the event loop, so close() alone is not enough: waiting here
// keeps one window from overlapping the next measurement.
bool CloseAndWait(QPointer<GalleryWindow>& window) {
    if (window) window->close();
    return WaitUntil([&] { return window.isNull(); }, kTimeoutMs);
}

// Resident memory of this process and of its browser processes, in MB.
double ResidentMegabytes() {
    const auto rssOf = [](const QString& pid) {
        QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
        // A process may end between the listing of /proc and this read; it then counts as zero.
        if (!statm.open(QIODevice::ReadOnly)) return 0.0;
        // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make
        // 100 MB.
        return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE));
    };
    const QString self = QString::number(getpid());
    double bytes = rssOf(self);
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        // The command name stands in parentheses and may itself hold spaces or parentheses, so
        // splitting starts after the last one. From "12 (a b) S 7 ..." this leaves "S 7 ...",
        // where field 0 is the state and field 1 the parent's pid.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1) == self.toLatin1()) bytes += rssOf(pid);  // the parent's pid
    }
    return bytes / (1024.0 * 1024.0);
}

void BM_DownloadOneMegabyteJpeg(benchmark::State& state) {
    // Encodes the picture before the timed loop, so that the first download does not pay for it.
    BigJpeg();
    LoopbackHttpServer server(Route);
    const QString url = server.Url("/tapetki/duzy.jpg");
    for (auto _ : state) {
        PictureDownload download(url, nullptr);
        QEventLoop loop;
        QObject::connect(&download, &PictureDownload::ended, &loop, &QEventLoop::quit);
        loop.exec();
        if (!download.Picture()) state.SkipWithError("download failed");
        benchmark::DoNotOptimize(download.Picture()->data());
    }
    state.SetBytesProcessed(state.iterations() * BigJpeg().size());
}
// Wall-clock time, because a download is largely spent waiting in the event loop, which CPU time
// would not show.
BENCHMARK(BM_DownloadOneMegabyteJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GalleryOpenToVisiblePage(benchmark::State& state) {
    if (!BrowserCanStart(state)) return;
    LoopbackHttpServer server(Route);
    QPointer<GalleryWindow> warmUp = OpenAndWait(SiteOn(server, "/tapetki/#tapetki"));  // starts the browser
    CloseAndWait(warmUp);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QPointer<GalleryWindow> window = OpenAndWait(SiteOn(server, "/tapetki/#tapetki"));
        // The clock is read before the window is closed, so closing stays out of the result.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!window || !CloseAndWait(window)) {
            state.SkipWithError("the gallery page did not show");
            break;
        }
    }
}
BENCHMARK(BM_GalleryOpenToVisiblePage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Up to the call of the make-puzzle callback (empty here); the program's
// callback then adds the picture intake and the cutting of the board.
void BM_PictureClickToPuzzleCallback1MB(benchmark::State& state) {
    if (!BrowserCanStart(state)) return;
    LoopbackHttpServer server(Route);
    BigJpeg();
    for (auto _ : state) {
        // 0 means no call yet, -1 a picture of the wrong size, and a positive value the
        // nanoseconds from the click to the callback.
        qint64 receivedAt = 0;
        QElapsedTimer clock;
        QPointer<GalleryWindow> window = OpenAndWait(SiteOn(server, "/duzy/"), [&](const QByteArray& jpeg, const QString&) {
            receivedAt = clock.nsecsElapsed();
            if (jpeg.size() != BigJpeg().size()) receivedAt = -1;
            return true;
        });
        if (!window) {
            state.SkipWithError("the gallery page did not show");
            break;
        }
        auto* view = window->findChild<QWebEngineView*>(QStringLiteral("browserView"));
        // The click goes to the top-level window, so the link's centre must be turned from the
        // view's coordinates into the window's.
        const QPoint link = view->mapTo(window, QPoint(140, 90));
        clock.start();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, link);
        if (!WaitUntil([&] { return receivedAt != 0; }, kTimeoutMs) || receivedAt < 0) {
            state.SkipWithError("the picture was not fetched whole");
            break;
        }
        // Uses the time noted inside the callback, so any delay before WaitUntil sees the change
        // is not counted.
        state.SetIterationTime(double(receivedAt) / 1e9);
        CloseAndWait(window);
    }
}
BENCHMARK(BM_PictureClickToPuzzleCallback1MB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_GalleryMemoryOverTenOpenings(benchmark::State& state) {
    if (!BrowserCanStart(state)) return;
    LoopbackHttpServer server(Route);
    for (auto _ : state) {
        double firstOpen = 0, firstClosed = 0, lastOpen = 0, lastClosed = 0;
        // The baseline includes whatever benchmarks run earlier in the same process have left in
        // memory.
        const double before = ResidentMegabytes();
        // Cycle 0 fills the "first" figures and each later cycle overwrites the "last" ones, so
        // cycle 9 leaves the tenth. The counter names below rely on kCycles being 10.
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            QPointer<GalleryWindow> window = OpenAndWait(SiteOn(server, "/tapetki/#tapetki"));
            if (!window) {
                state.SkipWithError("the gallery page did not show");
                break;
            }
            // Running the event loop instead of sleeping lets pending work in this process finish
            // before the memory is read.
            RunEventLoopFor(500);
            (cycle == 0 ? firstOpen : lastOpen) = ResidentMegabytes();
            CloseAndWait(window);
            RunEventLoopFor(500);
            (cycle == 0 ? firstClosed : lastClosed) = ResidentMegabytes();
        }
        state.counters["rss_before_MB"] = before;
        state.counters["rss_first_open_MB"] = firstOpen;
        state.counters["rss_first_closed_MB"] = firstClosed;
        state.counters["rss_tenth_open_MB"] = lastOpen;
        state.counters["rss_tenth_closed_MB"] = lastClosed;
    }
}
// One iteration already holds all the cycles; a second would start from the memory the first left
// and overwrite its counters.
BENCHMARK(BM_GalleryMemoryOverTenOpenings)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
