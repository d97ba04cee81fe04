// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Small helpers of the benchmarks that start other programs and compare
// their times and memory with ours.
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <QProcess>

#include <algorithm>
#include <vector>

namespace tilora::bench {

inline constexpr int kStopWaitMs = 3000;  // a program asked to end gets this long before it is killed

// CPU time, user and system, in milliseconds: RUSAGE_SELF for this process,
// RUSAGE_CHILDREN for its children that have ended and been waited for.
inline double CpuMs(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Asks a started program to end, kills it if it does not, and waits for it.
inline void StopProcess(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(kStopWaitMs)) process.kill();
    process.waitForFinished();
}

// Resident memory, in MB, of a process and all the processes it started,
// theirs included (the embedded browser's renderers are its grandchildren).
inline double ResidentMegabytesOfTree(qint64 root) {
    QMultiHash<qint64, qint64> children;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        children.insert(line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong(), pid.toLongLong());
    }
    double pages = 0;
    QList<qint64> toVisit{root};
    while (!toVisit.isEmpty()) {
        const qint64 pid = toVisit.takeLast();
        QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
        if (statm.open(QIODevice::ReadOnly)) pages += statm.readAll().split(' ').value(1).toDouble();
        toVisit += children.values(pid);
    }
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace tilora::bench
