// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-store: the design-time tool that fills and inspects store containers.
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>
#include <new>

#include "common/TiloraError.h"
#include "tools/tilora-store/StoreCommands.h"

namespace {

// The exit status of every failed command.
constexpr int kFailureStatus = 1;

int Fail(const QString& message) {
    std::fprintf(stderr, "tilora-store: %s\n", message.simplified().toLocal8Bit().constData());
    return kFailureStatus;
}

// Output that stays in a buffer has not been written yet: a full disk or a
// closed pipe shows only when it is flushed.
void FlushOutput(QFile& out) {
    if (!out.flush() || out.error() != QFileDevice::NoError)
        throw tilora::TiloraError(QStringLiteral("cannot write to standard output: %1").arg(out.errorString()));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    arguments.removeFirst();

    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    try {
        if (arguments.value(0) == QLatin1String("--help"))
            out.write(tilora::tool::kUsage);
        else
            tilora::tool::RunStoreCommand(arguments, out);
        FlushOutput(out);
    } catch (const tilora::TiloraError& e) {
        return Fail(e.Text());
    } catch (const std::bad_alloc&) {
        return Fail(QStringLiteral("not enough memory"));
    } catch (const std::exception& e) {
        return Fail(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
