// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The real program, started for one test and killed when the test is over
// unless it ended by itself.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace tilora::e2e {

class GameProcess {
public:
    // Starts the game (the one built, unless another program is named);
    // Started() tells whether it did. Its messages go to the test's own
    // output, or into errorLog when one is named.
    explicit GameProcess(const QProcessEnvironment& environment, const QString& program = QStringLiteral(TILORA_EXECUTABLE),
                         const QString& errorLog = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return m_started; }
    QProcess& Process() { return m_process; }
    // Whether the game has ended, waiting at most timeoutMs for it: its end
    // may have been heard already while the X tools ran the event loop.
    bool Ended(int timeoutMs);

    // The environment of this test run with Qt's X platform chosen.
    static QProcessEnvironment OnX();

private:
    QProcess m_process;
    bool m_started = false;
};

}  // namespace tilora::e2e
