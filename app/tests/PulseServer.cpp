// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/tests/PulseServer.h"

#include "tests/xserver/XTools.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace tilora::testkit {
namespace {

// Shared by the start of each process, a whole pactl run and the margin in RecordFor. The waits
// end as soon as their condition holds, so a generous limit costs time only when something fails.
constexpr int kStartTimeoutMs = 60000;  // a busy machine
constexpr int kSampleRate = 44100;
// Goes with the s16le mono format asked of parecord and with the qint16 read in Peak; these must
// change together.
constexpr int kBytesPerSample = 2;
constexpr char kSinkName[] = "tilora_test_sink";

}  // namespace

// A failure throws nothing: the early returns, and a server that ends or stays silent until the
// deadline, leave m_started false.
PulseServer::PulseServer() {
    if (!m_folder.isValid()) return;
    m_server.setProcessEnvironment(Environment());
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    // Not the user's server: no default set-up, no saved volumes, no exit
    // when idle. As root, PulseAudio only warns that it is meant for a user.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--disallow-exit"),
                    QStringLiteral("--log-level=0"), QStringLiteral("--enable-memfd=no"),
                    QStringLiteral("--load=module-null-sink sink_name=%1 rate=%2 channels=1").arg(kSinkName).arg(kSampleRate),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1")
                        .arg(m_folder.filePath(QStringLiteral("native")))});
    if (!m_server.waitForStarted(kStartTimeoutMs)) return;
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        // A running process need not have opened its socket yet, so readiness is judged by asking
        // as a client would.
        if (Pactl({QStringLiteral("info")}).contains(QStringLiteral("Server Name"))) {
            m_started = true;
            return;
        }
        // No event loop runs here, so this call is also what lets QProcess notice an exit and the
        // loop's state() check see it.
        m_server.waitForFinished(50);  // a moment for the server, unless it ends
    }
}

PulseServer::~PulseServer() {
    // The recorder is a client of the server, so it goes first. Both stop before m_folder, which
    // holds their socket, is removed with the members.
    for (QProcess* process : {&m_recorder, &m_server}) xserver::XTools::Stop(*process);
}

// Changes the environment of the whole process and does not restore it, so call it before the
// program first connects to a sound server.
void UseSoundServer(const QString& address, const QString& folder) {
    const QDir place(folder);
    QFile settings(place.filePath(QStringLiteral("client.conf")));
    if (settings.open(QIODevice::WriteOnly)) settings.write("autospawn = no\n");
    qputenv("PULSE_SERVER", address.toLocal8Bit());
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(settings.fileName()));
    qputenv("PULSE_COOKIE", QFile::encodeName(place.filePath(QStringLiteral("cookie"))));
}

// The constructor gives the server this same socket path; the two must agree.
QString PulseServer::Address() const { return QStringLiteral("unix:") + m_folder.filePath(QStringLiteral("native")); }

// Starts from the system's environment so that PATH and the like survive, then overrides it.
// Server, pactl and recorder all get this result and so meet at one socket.
QProcessEnvironment PulseServer::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString folder = m_folder.path();
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder);
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), folder);
    environment.insert(QStringLiteral("PULSE_SERVER"), Address());
    // No session bus: a server there would claim the bus name that every
    // other test's server wants too, and with an X display libdbus would
    // start a bus of its own.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("no-bus")));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

// Runs a fresh pactl and blocks until it ends. The result is empty if it cannot start or times
// out; the exit code is not looked at.
QString PulseServer::Pactl(const QStringList& arguments) const {
    QProcess pactl;
    pactl.setProcessEnvironment(Environment());
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(kStartTimeoutMs)) {
        pactl.kill();
        pactl.waitForFinished();
        return {};
    }
    return QString::fromUtf8(pactl.readAllStandardOutput());
}

QByteArray PulseServer::Listing(const QString& what) const {
    return Pactl({QStringLiteral("list"), what}).toUtf8();
}

// Asks at least once, even with a time-out of 0. The deadline is checked only between pactl runs,
// so a slow run can overstay it.
bool PulseServer::WaitForListing(const QString& what, const QByteArray& text, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (Listing(what).contains(text)) return true;
    } while (!deadline.hasExpired());
    return false;
}

bool PulseServer::StartRecording() {
    m_recorder.setProcessEnvironment(Environment());
    m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_recorder.start(QStringLiteral("parecord"),
                     {QStringLiteral("--raw"), QStringLiteral("--device=%1.monitor").arg(kSinkName),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=%1").arg(kSampleRate), QStringLiteral("--latency-msec=10")});
    if (!m_recorder.waitForStarted(kStartTimeoutMs)) return false;
    // Waits for 88 bytes (44 samples) as proof that sound data flows; what is read here is missing
    // from later recordings.
    return !RecordFor(1).isEmpty();
}

QByteArray PulseServer::RecordFor(int milliseconds) {
    // For 100 ms: 100 * 44100 / 1000 = 4410 samples, so 8820 bytes. Dividing before the byte
    // factor keeps whole samples.
    const qsizetype wanted = qsizetype(milliseconds) * kSampleRate / 1000 * kBytesPerSample;
    QByteArray samples;
    // Sound arrives in real time, so the length asked for is added to the limit. On a time-out or
    // a recorder that ended, the result is shorter than wanted.
    const QDeadlineTimer deadline(kStartTimeoutMs + milliseconds);
    while (samples.size() < wanted && !deadline.hasExpired() && m_recorder.state() == QProcess::Running) {
        m_recorder.waitForReadyRead(100);
        samples += m_recorder.readAllStandardOutput();
    }
    return samples;
}

bool PulseServer::WaitForSound(int level, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && m_recorder.state() == QProcess::Running) {
        m_recorder.waitForReadyRead(100);
        if (Peak(m_recorder.readAllStandardOutput()) > level) return true;
    }
    return false;
}

int Peak(const QByteArray& samples) {
    int peak = 0;
    // An odd last byte is skipped, and empty input gives 0. Widening to int before abs matters:
    // -32768 becomes 32768, which a qint16 cannot hold.
    for (qsizetype i = 0; i + 1 < samples.size(); i += kBytesPerSample)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(samples.constData() + i))));
    return peak;
}

}  // namespace tilora::testkit
