// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// An X server of its own for an end-to-end test or a benchmark: Xvfb on a
// display it picks itself, with the test screen (tests/xserver/screen-geometry),
// waited for until it answers, and stopped by its process id when this ends.
// While it lives, DISPLAY names it, so the programs and the X tools the
// caller starts use it; the display named before is named again at the end.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace tilora::xserver {

class XvfbProcess {
public:
    // extraArguments go after the common ones (e.g. "-br" for a black root);
    // the server's messages go to logFile, or nowhere when none is given.
    explicit XvfbProcess(const QStringList& extraArguments = {}, const QString& logFile = {});
    ~XvfbProcess();
    XvfbProcess(const XvfbProcess&) = delete;
    XvfbProcess& operator=(const XvfbProcess&) = delete;

    // Whether the server came up and answers; if not, why.
    bool Ready() const { return m_error.isEmpty(); }
    QString Error() const { return m_error; }
    // The display's name, ":" and its number.
    QByteArray Display() const { return m_display; }

private:
    bool Answers() const;

    QProcess m_server;
    QByteArray m_display;
    QString m_error;
    std::optional<QByteArray> m_previousDisplay;  // none when DISPLAY was not set
};

}  // namespace tilora::xserver
