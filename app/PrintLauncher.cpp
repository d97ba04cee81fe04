#include "app/PrintLauncher.h"

#include "common/LateModules.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

const QString kCannotLoad = QStringLiteral("Nie można uruchomić drukowania: %1");

}  // namespace

void PrintInModule(QWidget* parent, const QImage& boardPicture, std::shared_ptr<void>& printer) {
    QString error;
    if (!ModuleFunction<PrintEntry>(kPrintModuleName, kPrintEntryName, kCannotLoad)(parent, boardPicture, &printer,
                                                                                    &error))
        throw TiloraError(error);
}

}  // namespace tilora
