// The printing module's one entry point, looked up by name when "Drukuj" is
// first pressed.
#include "print/PrintModule.h"

#include <QPrinter>

#include "common/LateModules.h"
#include "print/PicturePrinter.h"
#include "print/PrintConstants.h"

extern "C" Q_DECL_EXPORT bool TiloraPrintPicture(QWidget* parent, const QImage& boardPicture,
                                                 std::shared_ptr<void>* printer, QString* error) {
    return tilora::HandBackErrors(
        [&] {
            if (!*printer) *printer = std::make_shared<QPrinter>();
            tilora::PrintPicture(parent, boardPicture, *static_cast<QPrinter*>(printer->get()));
        },
        error, tilora::print::kOutOfMemoryText);
}
