#pragma once
// The gallery window lives in a module of its own, loaded on the first press
// of "Pobierz", so the embedded browser's large libraries are not loaded, and
// take no memory, unless the child opens the gallery.
#include "common/MakePuzzleFromJpeg.h"

#include <QString>
#include <QWidget>

namespace tilora {

// The module's file name without its suffix, and the function it exports.
inline const QString kGalleryModuleName = QStringLiteral("tilora-gallery");
inline constexpr char kGalleryEntryName[] = "TiloraRunGallery";
// It answers false, with the error's text, when the gallery cannot be shown.
using GalleryEntry = bool (*)(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle, QString* error);

// The module's entry point, loading the module on the first call. Throws
// TiloraError when the module cannot be found or lacks the entry point.
GalleryEntry FindGalleryEntry();

// Shows the gallery window modally over owner; a picture chosen there goes to
// makePuzzle, and the window stays open when makePuzzle refuses it. Throws
// TiloraError when the gallery module cannot be loaded or its site cannot be served.
void RunGalleryWindow(QWidget* owner, const MakePuzzleFromJpeg& makePuzzle);

}  // namespace tilora
