// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A PulseAudio server of the test's own: a null sink that plays into nothing,
// its own socket and runtime folder, started and stopped by the test; and a
// recording of the sink's monitor, which holds whatever is played.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tilora::testkit {

// Makes this test program a client of the sound server at `address` alone,
// whatever the user's own sound settings are: libpulse reads its client
// settings and its cookie from `folder`, not from the home folder, which a
// package build does not have (libpulse would say it failed to load the
// cookie file).
void UseSoundServer(const QString& address, const QString& folder);

class PulseServer {
public:
    // Starts the server and waits until it answers; Started() says whether it did.
    PulseServer();
    // Stops the recording and the server, by their own process ids.
    ~PulseServer();

    bool Started() const { return m_started; }
    // The address for PULSE_SERVER.
    QString Address() const;
    // This test program a client of this server alone (UseSoundServer).
    void Serve() const { UseSoundServer(Address(), m_folder.path()); }
    // What `pactl list <what>` says (clients, sink-inputs, samples).
    QByteArray Listing(const QString& what) const;
    // Waits until that listing contains `text`; false after the time-out.
    bool WaitForListing(const QString& what, const QByteArray& text, int timeoutMs) const;

    // Starts recording the null sink's monitor and waits until samples arrive.
    bool StartRecording();
    // The samples recorded since the last call (16-bit mono at 44.1 kHz), after
    // waiting until at least `milliseconds` of sound have come in since then.
    QByteArray RecordFor(int milliseconds);
    // Waits, up to `timeoutMs`, until the recording holds a sample louder than
    // `level`; the samples read meanwhile are dropped.
    bool WaitForSound(int level, int timeoutMs);

private:
    QString Pactl(const QStringList& arguments) const;
    QProcessEnvironment Environment() const;

    QTemporaryDir m_folder;
    QProcess m_server;
    QProcess m_recorder;
    bool m_started = false;
};

// The loudest sample of 16-bit little-endian samples.
int Peak(const QByteArray& samples);

}  // namespace tilora::testkit
