// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Waiting for the embedded browser. QTest::qWaitFor sleeps between passes of
// the event loop, which starves the browser's tasks on this thread and makes
// a page take seconds to load; these helpers keep a real event loop running.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tilora::testkit {

inline constexpr int kPollIntervalMs = 2;

// Runs the event loop until ready() holds or timeoutMs have passed; returns ready().
template <typename Ready> bool WaitUntil(Ready ready, int timeoutMs) {
    // Windows the caller has just closed free themselves at the caller's level.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ready()) return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollIntervalMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ready()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ready();
}

// Runs the event loop for a while, e.g. to see that nothing happens.
inline void RunEventLoopFor(int ms) { WaitUntil([] { return false; }, ms); }

}  // namespace tilora::testkit
