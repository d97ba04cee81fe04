// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Qt's own dialogs (opening a picture, printing) and buttons speak the
// game's language, Polish, whatever the system's language is.
class QCoreApplication;

namespace tilora {

// Loads Qt's Polish translations for the application (owned by it). False,
// and Qt's English stays, when they are not installed.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace tilora
