// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Listed by no target, but its source file is beside's: beside does not link upper.
#include "upper/Upper.h"
