// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The roles in which assistive technology sees the main window's own
// containers: the window as a frame (Qt offers a plain widget as a filler,
// even a top-level one) and the settings panel as a panel, whose texts that
// name its marks are read as the marks' names only. Qt's own classes (the
// buttons above all) keep the roles Qt gives them.
namespace tilora {

// Installs the roles once; later calls do nothing.
void InstallAccessibleRoles();

}  // namespace tilora
