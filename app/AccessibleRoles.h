#pragma once
// The roles in which assistive technology sees the main window's own
// containers: the window as a frame (Qt offers a plain widget as a filler,
// even a top-level one) and the settings panel as a panel. Qt's own classes
// (the buttons above all) keep the roles Qt gives them.
namespace tilora {

// Installs the roles once; later calls do nothing.
void InstallAccessibleRoles();

}  // namespace tilora
