#pragma once
// The real program, started for one test and killed when the test is over
// unless it ended by itself.
#include <QProcess>
#include <QProcessEnvironment>

namespace tilora::e2e {

class GameProcess {
public:
    // Starts the game; Started() tells whether it did.
    explicit GameProcess(const QProcessEnvironment& environment);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return m_started; }
    QProcess& Process() { return m_process; }

    // The environment of this test run with Qt's X platform chosen.
    static QProcessEnvironment OnX();

private:
    QProcess m_process;
    bool m_started = false;
};

}  // namespace tilora::e2e
