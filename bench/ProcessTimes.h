#pragma once
// Small helpers of the benchmarks that start other programs and compare
// their times with ours.
#include <sys/resource.h>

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

}  // namespace tilora::bench
