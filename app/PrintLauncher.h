#pragma once
// Printing lives in a module of its own (tilora-print), loaded on the first
// press of "Drukuj", so no start pays for loading Qt's printing library.
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace tilora {

// The module's file name without its suffix, and the function it exports:
// PrintPicture (print/PicturePrinter.h) on the printer that *printer holds,
// made on the first call. It stores the error's text in *error and returns
// false when printing fails: no exception crosses the module's edge.
inline const QString kPrintModuleName = QStringLiteral("tilora-print");
inline constexpr char kPrintEntryName[] = "TiloraPrintPicture";
using PrintEntry = bool (*)(QWidget* parent, const QImage& boardPicture, std::shared_ptr<void>* printer,
                            QString* error);

// What "Drukuj" does (see PrintPicture), through the module. printer keeps the
// printer for the whole run, so the choices made in the dialog hold for the
// next print. Throws TiloraError when the module cannot be loaded or printing
// fails.
void PrintInModule(QWidget* parent, const QImage& boardPicture, std::shared_ptr<void>& printer);

}  // namespace tilora
