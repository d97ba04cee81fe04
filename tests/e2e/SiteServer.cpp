/*
 * Runs Python's http.server as a child process and holds the constructor until the child says it
 * listens, exits or runs out of time. A failure leaves its text in m_error, so callers ask Ready()
 * after construction.
 */
#include "tests/e2e/SiteServer.h"

#include "tests/e2e/Desktop.h"

#include <QElapsedTimer>
#include <QUrl>

#include "SiteAddresses.h"

namespace tilora::e2e {
namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kPollMs = 100;
const QString kLoopback = QStringLiteral("127.0.0.1");
// Python's server says so once it listens.
const QByteArray kListening = "Serving HTTP";

}  // namespace

SiteServer::SiteServer(const QString& siteDir, const QString& logFile) {
    const QUrl site(SiteRootUrl());
    // Only standard error goes to the log; standard output stays readable for the loop below.
    m_server.setStandardErrorFile(logFile, QIODevice::Append);
    // Unbuffered, so that its first line arrives at once.
    m_server.start(QStringLiteral("python3"),
                   {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                    kLoopback, QString::number(site.port()), QStringLiteral("--directory"), siteDir});
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    // Output may arrive in pieces, so it is gathered and searched whole: "Serving" in one read and
    // " HTTP" in the next still match.
    while (!said.contains(kListening)) {
        if (m_server.state() == QProcess::NotRunning || clock.elapsed() > kStartTimeoutMs) {
            m_error = QStringLiteral("the site server did not listen on port %1 (is it taken?); see %2")
                          .arg(site.port())
                          .arg(logFile);
            return;
        }
        m_server.waitForReadyRead(kPollMs);
        said += m_server.readAllStandardOutput();
    }
}

SiteServer::~SiteServer() {
    Desktop::Stop(m_server);
}

}  // namespace tilora::e2e
