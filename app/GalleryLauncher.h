#pragma once
// Opening the gallery window through its module (gallery/GalleryModule.h).
#include <QWidget>

#include <chrono>

#include "common/MakePuzzleFromJpeg.h"

namespace tilora {

class SkinImage;

// How long the pointer rests on "Pobierz" before the gallery is made ready:
// the button's lit face is painted first, and the making blocks the window
// for a moment.
inline constexpr std::chrono::milliseconds kGalleryPrepareDelay{25};

// Shows the gallery window modally over owner; a picture chosen there goes to
// makePuzzle, and the window stays open when makePuzzle refuses it. Throws
// TiloraError when the gallery module cannot be loaded or its site cannot be served.
void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle);

// While the pointer rests on button, the gallery window over owner is made
// ready, hidden, so that a press soon after shows it sooner. A gallery that
// cannot be made ready is left alone: the press says why.
void PrepareGalleryWhilePointing(SkinImage* button, QWidget* owner);

}  // namespace tilora
