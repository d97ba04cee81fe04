/*
 * Passes a print request on to the printing module's entry point, which it finds through two name
 * constants.
 */
#include "app/PrintLauncher.h"

#include "common/LateModules.h"
#include "print/PrintModule.h"

namespace tilora {
namespace {

const QString kCannotLoad = QStringLiteral("Nie można uruchomić drukowania: %1");

}  // namespace

void PrintInModule(QWidget* parent, const QImage& boardPicture, std::shared_ptr<void>& printer) {
    // The printer goes by address so that the module can fill an empty pointer.
    CallModule<PrintEntry>(kPrintModuleName, kPrintEntryName, kCannotLoad, parent, boardPicture, &printer);
}

}  // namespace tilora
