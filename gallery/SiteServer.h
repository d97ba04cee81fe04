// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The built-in demo gallery's web server: the files of one site folder over
// HTTP, on the loopback interface only, on a port the system chooses.
// GNU libmicrohttpd does the HTTP on a thread of its own, so the server
// answers while the user-interface thread waits for a picture download.
#include <QObject>
#include <QString>
#include <QUrl>

struct MHD_Daemon;

namespace tilora {

class SiteServer : public QObject {
    Q_OBJECT
public:
    // Starts serving `folder` at once (see SiteFiles.h for what it serves);
    // throws TiloraError when it cannot listen.
    explicit SiteServer(const QString& folder, QObject* parent = nullptr);
    ~SiteServer() override;

    // The site's root address, "http://127.0.0.1:<port>/".
    QUrl RootUrl() const;
    quint16 Port() const { return m_port; }

private:
    QString m_folder;
    MHD_Daemon* m_daemon = nullptr;
    quint16 m_port = 0;
};

}  // namespace tilora
