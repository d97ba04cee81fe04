// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A runtime folder of the test program's own where the caller gave none (a
// Debian package build clears XDG_RUNTIME_DIR): Qt and the programs a test
// starts keep their sockets there, as on a desktop. Made before the
// application object, removed when the test program ends.
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace tilora::testkit {

class TestRuntimeFolder {
public:
    TestRuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !m_folder.emplace().isValid()) return;
        QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder->path()));
    }

private:
    std::optional<QTemporaryDir> m_folder;
};

}  // namespace tilora::testkit
