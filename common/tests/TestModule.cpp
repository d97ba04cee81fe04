// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// A module for the tests of loading modules on first use.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int TiloraTestAnswer() { return 42; }
