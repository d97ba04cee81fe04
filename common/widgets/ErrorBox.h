// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The error box every window shows when something the user asked for fails:
// error icon, one OK button, caption "Tilora", modal to the whole program.
#include <QMessageBox>
#include <QString>

#include <memory>

#include "common/ProgramTitle.h"

namespace tilora {

// The text the error box shows: the error's text with a full stop appended
// when its last character sorts after ".".
QString ErrorBoxText(const QString& text);

// The error box, ready to be shown: error icon, one OK button, caption
// kProgramTitle and ErrorBoxText(text).
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text, QWidget* parent = nullptr);

// Shows the error box over the active window (or the program's first shown
// window when none is active) and waits for its OK.
void ShowErrorBox(const QString& text);

}  // namespace tilora
