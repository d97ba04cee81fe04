// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tests/e2e/OpenDialog.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include "tests/e2e/TransientParent.h"

namespace tilora::e2e {
namespace {

constexpr int kDialogTimeoutMs = 30000;
constexpr int kPollMs = 250;

}  // namespace

QString OpenThroughDialog(Desktop& desktop, qint64 gamePid, QPoint openButtonOnScreen, const QString& picturePath) {
    // Taken before the click: the dialog is known only as a window missing from this list, so a
    // list taken later could already hold it and the wait would run out.
    const QStringList before = Desktop::WindowsOf(gamePid);
    if (!desktop.Click(openButtonOnScreen)) return QStringLiteral("could not click \"Otwórz\"");
    QString dialog;
    QElapsedTimer clock;
    clock.start();
    while (dialog.isEmpty() && clock.elapsed() < kDialogTimeoutMs) {
        // If several new windows show in one look, the last one listed is taken.
        for (const QString& window : Desktop::WindowsOf(gamePid))
            if (!before.contains(window)) dialog = window;
        // Also runs once after the dialog is found, so it has 250 ms before the screenshot and the
        // focus.
        QThread::msleep(kPollMs);
    }
    if (dialog.isEmpty()) return QStringLiteral("the open dialog did not appear");
    desktop.Shot(QStringLiteral("open-dialog"));
    if (!Desktop::Focus(dialog)) return QStringLiteral("could not focus the open dialog");
    if (!desktop.Type(picturePath) || !desktop.Key(QStringLiteral("Return")))
        return QStringLiteral("could not type into the open dialog");
    // The dialog's window going away is the only sign that the path was taken.
    if (!WindowGoneOf(gamePid, dialog, kTypedPathTimeoutMs)) {
        desktop.Shot(QStringLiteral("open-dialog-left-open"));
        return QStringLiteral("the open dialog did not take the typed path");
    }
    return {};
}

}  // namespace tilora::e2e
