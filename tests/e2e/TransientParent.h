// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A dialog's owner as an X window manager reads it: the window its
// WM_TRANSIENT_FOR names, over which desktops centre it and keep it.
#include <QString>

#include <optional>

namespace tilora::e2e {

// The X window the window is transient for, as a number; none when it names none.
std::optional<quint64> TransientParent(const QString& windowId);

// Waits for one window of the process that is not among `known`, at most the
// step's time; empty when none came.
QString NewWindowOf(qint64 pid, const QStringList& known);
// Whether the process's window has gone from the screen within timeoutMs.
bool WindowGoneOf(qint64 pid, const QString& window, int timeoutMs);

}  // namespace tilora::e2e
