#pragma once
// The main window's artwork store, loaded with the items of its first frame
// already unpacked. That needs neither the application object nor a display,
// so the program does it on the other core while Qt connects to the display
// (main.cpp); the window then only reads plain bytes.
#include <QThread>

#include <memory>

#include "store/Store.h"

namespace tilora {

// The store is handed to windowThread, where the window will use it. Throws
// TiloraError when the built-in artwork is missing or damaged.
std::unique_ptr<Store> UnpackMainWindowArt(QThread* windowThread);

}  // namespace tilora
