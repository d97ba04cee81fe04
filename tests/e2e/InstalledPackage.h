// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The game's Debian package on this machine, as a family installs it:
// `apt-get install ./tilora_<version>_<arch>.deb` from the folder the package
// was built into, and `apt-get purge tilora` at the end (also when a test
// fails halfway). Only one test on the machine may have the package
// installed at a time (other test runs wait for their turn), since they all
// share /usr/games/tilora.
#include <QLockFile>
#include <QSet>
#include <QString>

#include <memory>

namespace tilora::e2e {

class InstalledPackage {
public:
    // Waits for the machine's turn and purges what an earlier run left
    // installed. Error() says what went wrong, if anything did.
    explicit InstalledPackage(QString packageFile);
    // Purges the package if it is still installed.
    ~InstalledPackage();
    InstalledPackage(const InstalledPackage&) = delete;
    InstalledPackage& operator=(const InstalledPackage&) = delete;

    bool Ready() const { return m_error.isEmpty(); }
    QString Error() const { return m_error; }
    // What apt-get said when installing or purging failed; empty when it worked.
    QString Install();
    QString Purge();

private:
    QString m_packageFile;
    std::unique_ptr<QLockFile> m_turn;
    bool m_installed = false;
    QString m_error;
};

// Every file, folder and link under `root`, by full path.
QSet<QString> PathsUnder(const QString& root);
// Every path that an installed package owns, by dpkg's lists.
QSet<QString> PathsOfInstalledPackages();

}  // namespace tilora::e2e
