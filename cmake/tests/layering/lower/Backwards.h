// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Listed by no target, so it belongs to lower, its folder's library: lower
// does not link upper.
#include "upper/Upper.h"
