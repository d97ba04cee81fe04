#pragma once
// The demo gallery site served on loopback at the address the program was
// built with (as scripts/serve-site.sh serves it), for as long as the object
// lives; the server is stopped by its process id.
#include <QProcess>
#include <QString>

namespace tilora::e2e {

class SiteServer {
public:
    SiteServer(const QString& siteDir, const QString& logFile);
    ~SiteServer();
    SiteServer(const SiteServer&) = delete;
    SiteServer& operator=(const SiteServer&) = delete;

    bool Ready() const { return m_error.isEmpty(); }
    QString Error() const { return m_error; }

private:
    QProcess m_server;
    QString m_error;
};

}  // namespace tilora::e2e
