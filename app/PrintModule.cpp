// The printing module's one entry point, looked up by name when "Drukuj" is
// first pressed.
#include <QPrinter>

#include "app/PrintLauncher.h"
#include "common/TiloraError.h"
#include "print/PicturePrinter.h"
#include "print/PrintConstants.h"

extern "C" Q_DECL_EXPORT bool TiloraPrintPicture(QWidget* parent, const QImage& boardPicture,
                                                 std::shared_ptr<void>* printer, QString* error) {
    try {
        if (!*printer) *printer = std::make_shared<QPrinter>();
        tilora::PrintPicture(parent, boardPicture, *static_cast<QPrinter*>(printer->get()));
        return true;
    } catch (const tilora::TiloraError& e) {
        *error = e.Text();
    } catch (const std::bad_alloc&) {
        *error = tilora::print::kOutOfMemoryText;
    }
    return false;
}
