// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QString>

namespace tilora {

// The program's name as every window caption and the error box show it.
inline const QString kProgramTitle = QStringLiteral("Tilora");

}  // namespace tilora
