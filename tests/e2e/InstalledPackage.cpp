// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/InstalledPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace tilora::e2e {
namespace {

const QString kPackageName = QStringLiteral("tilora");
const QString kTurnFile = QStringLiteral("/run/lock/tilora-installed-package.lock");
// Another run's whole installed-package test, on a busy machine.
constexpr int kTurnTimeoutMs = 15 * 60 * 1000;
// apt waits this long for another apt or dpkg on the machine to finish.
const QString kDpkgLockWaitSeconds = QStringLiteral("600");
constexpr int kAptTimeoutMs = 15 * 60 * 1000;

// Runs apt-get in `folder`; what it said when it failed, or an empty text.
QString AptGet(const QStringList& arguments, const QString& folder = QDir::rootPath()) {
    QProcess apt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));
    apt.setProcessEnvironment(environment);
    apt.setWorkingDirectory(folder);
    apt.setProcessChannelMode(QProcess::MergedChannels);
    apt.start(QStringLiteral("apt-get"),
              QStringList{QStringLiteral("-y"), QStringLiteral("-q"), QStringLiteral("--no-install-recommends"),
                          QStringLiteral("-o"), QStringLiteral("DPkg::Lock::Timeout=") + kDpkgLockWaitSeconds} +
                  arguments);
    const bool finished = apt.waitForFinished(kAptTimeoutMs);
    const QString said = QString::fromLocal8Bit(apt.readAll());
    if (!finished) return QStringLiteral("apt-get %1 did not finish: %2").arg(arguments.join(' '), said);
    if (apt.exitStatus() != QProcess::NormalExit || apt.exitCode() != 0)
        return QStringLiteral("apt-get %1 failed: %2").arg(arguments.join(' '), said);
    return {};
}

// Whether dpkg holds anything of the package: installed, or its settings kept.
bool KnownToDpkg() {
    QProcess query;
    query.start(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${db:Status-Status}"), kPackageName});
    query.waitForFinished();
    const QByteArray status = query.readAllStandardOutput();
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 && !status.isEmpty() &&
           status != "not-installed";
}

}  // namespace

InstalledPackage::InstalledPackage(QString packageFile) : m_packageFile(std::move(packageFile)) {
    if (!QFileInfo(m_packageFile).isFile()) {
        m_error = m_packageFile + QStringLiteral(" is missing: build the package first (bash scripts/package.sh)");
        return;
    }
    m_turn = std::make_unique<QLockFile>(kTurnFile);
    m_turn->setStaleLockTime(0);  // a lock is stale only when its process is gone
    if (!m_turn->tryLock(kTurnTimeoutMs)) {
        m_error = QStringLiteral("another test has had the package installed too long (%1)").arg(kTurnFile);
        return;
    }
    // What an earlier run left installed goes first, so that the game found
    // afterwards is this package's.
    if (KnownToDpkg()) m_error = AptGet({QStringLiteral("purge"), kPackageName});
}

QString InstalledPackage::Install() {
    m_installed = true;
    const QFileInfo file(m_packageFile);
    return AptGet({QStringLiteral("install"), QStringLiteral("./") + file.fileName()}, file.absolutePath());
}

InstalledPackage::~InstalledPackage() {
    if (m_installed) Purge();
}

QString InstalledPackage::Purge() {
    m_installed = false;
    return AptGet({QStringLiteral("purge"), kPackageName});
}

QSet<QString> PathsUnder(const QString& root) {
    QSet<QString> paths;
    QDirIterator walk(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) paths.insert(walk.next());
    return paths;
}

QSet<QString> PathsOfInstalledPackages() {
    QSet<QString> paths;
    QDirIterator lists(QStringLiteral("/var/lib/dpkg/info"), {QStringLiteral("*.list")}, QDir::Files);
    while (lists.hasNext()) {
        QFile list(lists.next());
        if (!list.open(QIODevice::ReadOnly)) continue;
        while (!list.atEnd()) paths.insert(QString::fromLocal8Bit(list.readLine()).chopped(1));
    }
    return paths;
}

}  // namespace tilora::e2e
