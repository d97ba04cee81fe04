// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "bench/XvfbServer.h"

#include <poll.h>

#include <QThread>

#include <cstdlib>
#include <cstring>

#include "bench/ProcessTimes.h"
#include "tests/xserver/XTools.h"

namespace tilora::bench {
namespace {

// Times programs by watching a private X server over one xcb connection, which the constructor
// opens and every wait shares. Mapping and unmapping are learned from the root's events, painting
// from reading the root's pixels again and again. TimeToVisibleWindow runs the whole path: start,
// map event, geometry, first non-black centre pixel, stop, drain. The waits take the caller's
// running clock, so consecutive waits share one kMaxWaitMs budget. They also consume the events
// they pass over, so their order matters.
constexpr int kEventPollMs = 50;
constexpr int kFramePollUs = 500;
// Reading a large area costs the X server a copy: it is read less often.
constexpr int kAreaPollUs = 8000;
constexpr uint32_t kBlackRoot = 0;
// Leaves out the top byte, which is alpha in a QRgb: 0xFF000000 and 0x00000000 both count as
// black.
constexpr uint32_t kRgbBits = 0xFFFFFF;

}  // namespace

XvfbServer::XvfbServer() : m_server({QStringLiteral("-br")}) {
    if (!m_server.Ready()) return;
    m_connection = xcb_connect(m_server.Display().constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Without this mask the server reports no map, unmap or destroy of the root's children, and
    // the event waits would run to their limit.
    const uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, events);
    // Sends the buffered request now, before a program can map its window.
    xcb_flush(m_connection);
}

XvfbServer::~XvfbServer() {
    if (m_connection) xcb_disconnect(m_connection);
}

QProcessEnvironment XvfbServer::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

StartTimes XvfbServer::TimeToVisibleWindow(const QString& program) {
    QProcess process;
    process.setProcessEnvironment(Environment());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    const xcb_window_t window = WaitForMappedWindow(clock);
    const bool painted = window != XCB_NONE && WaitForPaintedCentre(window, clock);
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    // RUSAGE_CHILDREN counts only children that have ended and been waited for, so the difference
    // across Stop holds the program's whole CPU time.
    const double cpuBefore = CpuMs(RUSAGE_CHILDREN);
    xserver::XTools::Stop(process);
    // Events left from this program would otherwise be taken for the next one's.
    DrainEvents();
    return {painted ? elapsed : -1, CpuMs(RUSAGE_CHILDREN) - cpuBefore};
}

xcb_window_t XvfbServer::WaitForMappedWindow(const QElapsedTimer& clock) {
    pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (clock.elapsed() < kMaxWaitMs) {
        // The queue is emptied before poll, because xcb may already have read events off the
        // socket, where poll can't see them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            // The top bit only marks an event sent by another client.
            const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped) return window;
        }
        // The short timeout lets the loop check its deadline even when no event comes.
        poll(&connection, 1, kEventPollMs);
    }
    return XCB_NONE;
}

bool XvfbServer::WaitForUnmapped(xcb_window_t window, const QElapsedTimer& clock) {
    pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (clock.elapsed() < kMaxWaitMs) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const int type = event->response_type & ~0x80;
            const bool gone = (type == XCB_UNMAP_NOTIFY &&
                               reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window == window) ||
                              (type == XCB_DESTROY_NOTIFY &&
                               reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == window);
            std::free(event);
            if (gone) return true;
        }
        poll(&connection, 1, kEventPollMs);
    }
    return false;
}

QRect XvfbServer::Geometry(xcb_window_t window) {
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!reply) return {};
    const QRect place(reply->x, reply->y, reply->width, reply->height);
    std::free(reply);
    return place;
}

bool XvfbServer::WaitForPaintedCentre(xcb_window_t window, const QElapsedTimer& clock) {
    const QRect place = Geometry(window);
    if (place.isEmpty()) return false;
    const QPoint centre = place.center();
    while (clock.elapsed() < kMaxWaitMs) {
        // A single pixel gives 0 or 1, and a failed read -1, so only a real non-black pixel ends
        // the wait.
        if (ColourShare(QRect(centre, QSize(1, 1)), kBlackRoot) == 0) return true;
        QThread::usleep(kFramePollUs);
    }
    return false;
}

bool XvfbServer::WaitForColourShare(const QRect& area, QRgb colour, double share, const QElapsedTimer& clock) {
    while (clock.elapsed() < kMaxWaitMs) {
        if (ColourShare(area, colour) >= share) return true;
        QThread::usleep(kAreaPollUs);
    }
    return false;
}

double XvfbServer::ColourShare(const QRect& area, QRgb colour) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(area.x()), int16_t(area.y()),
                      uint16_t(area.width()), uint16_t(area.height()), ~0u),
        nullptr);
    if (!image) return -1;
    // Counts four bytes a pixel: 80 bytes make 20 pixels, and 5 matching give 0.25.
    const int pixels = xcb_get_image_data_length(image) / int(sizeof(uint32_t));
    const uint8_t* data = xcb_get_image_data(image);
    int matching = 0;
    for (int i = 0; i < pixels; ++i) {
        uint32_t pixel;
        std::memcpy(&pixel, data + i * sizeof pixel, sizeof pixel);
        matching += (pixel & kRgbBits) == (colour & kRgbBits);
    }
    std::free(image);
    return pixels > 0 ? double(matching) / pixels : -1;
}

void XvfbServer::DrainEvents() {
    // The reply arrives after the events of everything the server did earlier, so the loop below
    // finds them all queued.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) std::free(event);
}

}  // namespace tilora::bench
