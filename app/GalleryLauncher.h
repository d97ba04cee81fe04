#pragma once
// Opening the gallery window through its module (gallery/GalleryModule.h).
#include <QWidget>

#include "common/MakePuzzleFromJpeg.h"

namespace tilora {

// Shows the gallery window modally over owner; a picture chosen there goes to
// makePuzzle, and the window stays open when makePuzzle refuses it. Throws
// TiloraError when the gallery module cannot be loaded or its site cannot be served.
void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle);

}  // namespace tilora
