// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// "Otwórz" as a user works it: click the button, wait for the program's new
// dialog window, type the picture's path into it, press Enter and wait for
// the dialog to close.
#include <QPoint>
#include <QString>

#include "tests/e2e/Desktop.h"

namespace tilora::e2e {

// How long the open dialog may take over a typed path: it looks into the file
// system at every key (the list follows the typed folders, the completion
// list opens and closes), and a sanitizer build on a busy machine takes a
// long path's keys one by one for well over a step's time.
inline constexpr int kTypedPathTimeoutMs = 120000;

// An empty text when the dialog took the path and closed; otherwise what went wrong.
QString OpenThroughDialog(Desktop& desktop, qint64 gamePid, QPoint openButtonOnScreen, const QString& picturePath);

}  // namespace tilora::e2e
