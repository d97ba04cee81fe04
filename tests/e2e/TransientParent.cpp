// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/TransientParent.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include "tests/e2e/Desktop.h"

namespace tilora::e2e {
namespace {

constexpr int kPollMs = 250;

}  // namespace

std::optional<quint64> TransientParent(const QString& windowId) {
    QString output;
    if (!Desktop::Run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, QStringLiteral("WM_TRANSIENT_FOR")},
                      &output))
        return std::nullopt;
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x600009", or "not found".
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("window id # (0x[0-9a-fA-F]+)")).match(output);
    // A window without the property prints no hex id, so it ends here, like a failed xprop run.
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    // Base 16 accepts the captured "0x" prefix: "0x600009" gives 6291465. An id too long for 64
    // bits clears ok and yields none.
    const quint64 id = match.captured(1).toULongLong(&ok, 16);
    return ok ? std::optional<quint64>(id) : std::nullopt;
}

QString NewWindowOf(qint64 pid, const QStringList& known) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kStepTimeoutMs) {
        // The windows are listed afresh each round, and the first one not in `known` wins, in the
        // order WindowsOf gives them.
        for (const QString& window : Desktop::WindowsOf(pid))
            if (!known.contains(window)) return window;
        QThread::msleep(kPollMs);
    }
    return {};
}

bool WindowGoneOf(qint64 pid, const QString& window, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The list is read before the clock, so a window already gone gives true without waiting, even
    // with a timeout of 0.
    while (Desktop::WindowsOf(pid).contains(window)) {
        if (clock.elapsed() >= timeoutMs) return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

}  // namespace tilora::e2e
