// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// How often the user-interface thread wakes while the program should sleep,
// as the system counts it: every time the thread went to sleep and was woken
// (its voluntary context switches). A busy machine takes the processor from
// a running thread, which counts elsewhere, so the figure does not grow with
// the machine's load.
#include <sys/syscall.h>
#include <unistd.h>

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTimer>

namespace tilora::testkit {

inline constexpr int kSleepingMs = 3000;  // how long the program is watched while it should sleep
inline constexpr int kWakeUpsAtMost = 10;  // in those 3 s; a poll every 100 ms alone would wake it 30 times

// How often this thread has gone to sleep and been woken; -1 when the system does not tell.
inline long WakeUpsOfThisThread() {
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(syscall(SYS_gettid)));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(line.indexOf(':') + 1).trimmed().toLong();
    return -1;
}

// The wake-ups of this thread while its event loop runs for ms with nothing
// of its own to do: one timer ends the loop, and the wait helpers, which
// poll, are not used.
inline long WakeUpsWhileSleeping(int ms) {
    const long before = WakeUpsOfThisThread();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return WakeUpsOfThisThread() - before;
}

}  // namespace tilora::testkit
