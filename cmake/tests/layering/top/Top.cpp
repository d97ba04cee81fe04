// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "beside/Beside.h"
// beside links lower privately: linked into top, but not top's to include.
#include "lower/Lower.h"
int Top() { return Beside() - Lower(); }
