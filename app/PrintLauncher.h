#pragma once
// Printing through its module (print/PrintModule.h).
#include <QImage>
#include <QWidget>

#include <memory>

namespace tilora {

// What "Drukuj" does (see PrintPicture), through the module. printer keeps the
// printer for the whole run, so the choices made in the dialog hold for the
// next print. Throws TiloraError when the module cannot be loaded or printing
// fails.
void PrintInModule(QWidget* parent, const QImage& boardPicture, std::shared_ptr<void>& printer);

}  // namespace tilora
