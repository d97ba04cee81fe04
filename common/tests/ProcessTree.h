// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The processes a program started, as the system lists them: for the tests
// and benchmarks that look at the embedded browser's processes.
#include <QDir>
#include <QFile>
#include <QList>
#include <QMultiHash>
#include <QString>

namespace tilora::testkit {

// The root and every process it started, directly or through others (the
// embedded browser's zygotes are its children, their renderers grandchildren).
inline QList<qint64> ProcessTree(qint64 root) {
    QMultiHash<qint64, qint64> children;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        children.insert(line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong(), pid.toLongLong());
    }
    QList<qint64> tree;
    QList<qint64> toVisit{root};
    while (!toVisit.isEmpty()) {
        const qint64 pid = toVisit.takeLast();
        tree << pid;
        toVisit += children.values(pid);
    }
    return tree;
}

}  // namespace tilora::testkit
