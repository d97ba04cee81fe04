// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// "Otwórz" as a user works it: click the button, wait for the program's new
// dialog window, type the picture's path into it and press Enter.
#include <QPoint>
#include <QString>

#include "tests/e2e/Desktop.h"

namespace tilora::e2e {

// An empty text when the path was given to the dialog; otherwise what went wrong.
QString OpenThroughDialog(Desktop& desktop, qint64 gamePid, QPoint openButtonOnScreen, const QString& picturePath);

}  // namespace tilora::e2e
