#pragma once
// The printing module's edge: printing lives in a module of its own
// (tilora-print), loaded on the first press of "Drukuj", so no start pays for
// loading Qt's printing library. Both sides of the edge list this header.
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace tilora {

// The module's file name without its suffix, and the function it exports:
// PrintPicture (print/PicturePrinter.h) on the printer that *printer holds,
// made on the first call. It answers false, with the error's text, when
// printing fails.
inline const QString kPrintModuleName = QStringLiteral("tilora-print");
inline constexpr char kPrintEntryName[] = "TiloraPrintPicture";
using PrintEntry = bool (*)(QWidget* parent, const QImage& boardPicture, std::shared_ptr<void>* printer,
                            QString* error);

}  // namespace tilora
