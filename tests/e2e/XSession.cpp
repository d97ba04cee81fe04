#include "tests/e2e/XSession.h"

#include <QElapsedTimer>
#include <QThread>

#include "tests/e2e/Desktop.h"

namespace tilora::e2e {
namespace {

// The same screen as the test run's own server.
const QString kScreenGeometry = QStringLiteral("1280x1024x24");
constexpr int kStartTimeoutMs = 30000;
constexpr int kPollMs = 100;

// A window manager that follows the desktop conventions names its check
// window on the root window once it manages the screen.
bool WindowManagerRuns() {
    QString output;
    return Desktop::Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                        &output) &&
           output.contains(QStringLiteral("window id"));
}

}  // namespace

XSession::XSession(WindowManager windowManager, const QString& logFile) {
    if (qEnvironmentVariableIsSet("DISPLAY")) m_previousDisplay = qgetenv("DISPLAY");
    if (StartServer(logFile) && windowManager == WindowManager::Openbox) StartOpenbox(logFile);
}

XSession::~XSession() {
    Desktop::Stop(m_windowManager);
    Desktop::Stop(m_server);
    if (m_previousDisplay)
        qputenv("DISPLAY", *m_previousDisplay);
    else
        qunsetenv("DISPLAY");
}

bool XSession::StartServer(const QString& logFile) {
    // -displayfd: the server picks a free display and writes its number to us.
    m_server.setStandardErrorFile(logFile, QIODevice::Append);
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), kScreenGeometry, QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
    QElapsedTimer clock;
    clock.start();
    QByteArray number;
    while (!number.endsWith('\n') && m_server.state() != QProcess::NotRunning && clock.elapsed() < kStartTimeoutMs) {
        m_server.waitForReadyRead(kPollMs);
        number += m_server.readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        m_error = QStringLiteral("Xvfb did not start; see ") + logFile;
        return false;
    }
    qputenv("DISPLAY", ":" + number.trimmed());
    // A busy machine may keep the new server from answering for a while.
    while (!Desktop::Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-len"), QStringLiteral("0")})) {
        if (m_server.state() == QProcess::NotRunning || clock.elapsed() > kStartTimeoutMs) {
            m_error = QStringLiteral("Xvfb on %1 does not answer; see %2").arg(QString::fromLatin1(number.trimmed()), logFile);
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

bool XSession::StartOpenbox(const QString& logFile) {
    m_windowManager.setStandardOutputFile(logFile, QIODevice::Append);
    m_windowManager.setStandardErrorFile(logFile, QIODevice::Append);
    QElapsedTimer clock;
    clock.start();
    while (!WindowManagerRuns()) {
        if (clock.elapsed() > kStartTimeoutMs) {
            m_error = QStringLiteral("openbox did not take the screen; see ") + logFile;
            return false;
        }
        // Started again if it gave up (it does when the server is slow to let it in).
        if (m_windowManager.state() == QProcess::NotRunning)
            m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QThread::msleep(kPollMs);
    }
    return true;
}

QString DesktopName(WindowManager windowManager) {
    return windowManager == WindowManager::Openbox ? QStringLiteral("openbox") : QStringLiteral("bare");
}

void PrintTo(WindowManager windowManager, std::ostream* out) {
    *out << DesktopName(windowManager).toStdString();
}

}  // namespace tilora::e2e
