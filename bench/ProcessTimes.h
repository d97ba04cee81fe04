// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Small helpers of the benchmarks that start other programs and compare
// their times and memory with ours.
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMultiHash>

#include "common/tests/ProcessTree.h"

#include <algorithm>
#include <vector>

namespace tilora::bench {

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

using testkit::ProcessTree;

inline QByteArray ReadProcFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Resident memory, in MB, of a process and all the processes it started.
inline double ResidentMegabytesOfTree(qint64 root) {
    double pages = 0;
    for (qint64 pid : ProcessTree(root))
        pages += ReadProcFile(QStringLiteral("/proc/%1/statm").arg(pid)).split(' ').value(1).toDouble();
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The same counted proportionally: a page shared by n processes counts 1/n
// in each (the zygotes and renderers share most of theirs).
inline double ProportionalMegabytesOfTree(qint64 root) {
    double kilobytes = 0;
    for (qint64 pid : ProcessTree(root))
        for (const QByteArray& line : ReadProcFile(QStringLiteral("/proc/%1/smaps_rollup").arg(pid)).split('\n'))
            if (line.startsWith("Pss:")) kilobytes += line.mid(4).trimmed().split(' ').value(0).toDouble();
    return kilobytes / 1024.0;
}

// What a process tree has done so far: the context switches of each thread
// (each one a wake-up: a thread that went to sleep, or was put aside, and
// ran again) and the CPU time of each process, its ended threads included.
struct TreeActivity {
    QHash<QString, qint64> switchesByThread;  // "pid/tid"
    QHash<qint64, double> cpuMsByProcess;
    int processes = 0;
};

inline TreeActivity ActivityOfTree(qint64 root) {
    TreeActivity activity;
    const double msPerTick = 1000.0 / double(sysconf(_SC_CLK_TCK));
    for (qint64 pid : ProcessTree(root)) {
        const QByteArray stat = ReadProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
        if (stat.isEmpty()) continue;
        ++activity.processes;
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        activity.cpuMsByProcess[pid] = (fields.value(11).toDouble() + fields.value(12).toDouble()) * msPerTick;
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            qint64 switches = 0;
            for (const QByteArray& line : ReadProcFile(tasks + QLatin1Char('/') + tid + QStringLiteral("/status")).split('\n'))
                if (line.contains("ctxt_switches:")) switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            activity.switchesByThread[QString::number(pid) + QLatin1Char('/') + tid] = switches;
        }
    }
    return activity;
}

// Wake-ups and CPU milliseconds per minute between two looks at a tree: what
// threads and processes that came meanwhile did counts whole.
struct IdleRates {
    double wakeUpsPerMinute = 0;
    double cpuMsPerMinute = 0;
};

inline IdleRates RatesBetween(const TreeActivity& before, const TreeActivity& after, double seconds) {
    double switches = 0, cpuMs = 0;
    for (auto it = after.switchesByThread.cbegin(); it != after.switchesByThread.cend(); ++it)
        switches += double(it.value() - before.switchesByThread.value(it.key(), 0));
    for (auto it = after.cpuMsByProcess.cbegin(); it != after.cpuMsByProcess.cend(); ++it)
        cpuMs += it.value() - before.cpuMsByProcess.value(it.key(), 0);
    return {switches * 60.0 / seconds, cpuMs * 60.0 / seconds};
}

}  // namespace tilora::bench
