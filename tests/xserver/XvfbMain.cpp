// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-xvfb: the test X server (XvfbProcess) for a harness that cannot link
// it, such as the Python one of the assistive-technology tests.
//   tilora-xvfb <log file> [Xvfb option...]
// The options go after the common ones: "-screen 0 1024x600x24" takes the
// place of the test screen.
// Prints the display's name on a line of its own once the server answers,
// then keeps the server until it is asked to end (SIGTERM, SIGINT, SIGHUP)
// or its parent ends, and stops it. Exit status 1 when the server did not start.
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>

#include "tests/xserver/XvfbProcess.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tilora-xvfb <log file> [Xvfb option...]\n");
        return 2;
    }
    // The signals that end it are waited for below, never delivered, so the
    // server is always stopped; the parent's end is one of them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endings, signal);
    sigprocmask(SIG_BLOCK, &endings, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);

    QCoreApplication application(argc, argv);
    const QStringList options = QCoreApplication::arguments().mid(2);
    const tilora::xserver::XvfbProcess server(options, QString::fromLocal8Bit(argv[1]));
    if (!server.Ready()) {
        std::fprintf(stderr, "tilora-xvfb: %s\n", qPrintable(server.Error()));
        return 1;
    }
    std::printf("%s\n", server.Display().constData());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&endings, &signal);
    return 0;
}
