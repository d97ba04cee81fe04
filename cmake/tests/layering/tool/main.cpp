// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// A program is a leaf that nothing links: its own files are not held.
#include "upper/Upper.h"
int main() { return Upper(); }
