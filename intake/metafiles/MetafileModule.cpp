// The metafile module's entry points, looked up by name when the first
// metafile is opened.
#include "common/LateModules.h"
#include "intake/metafiles/MetafileDrawing.h"

namespace {

// A QStringLiteral's text is static data, so handing it on needs no allocation when memory has run
// out.
const QString kOutOfMemoryText = QStringLiteral("Za mało pamięci, aby narysować obrazek.");

// *drawn is assigned after draw has returned, so an error thrown while drawing leaves the caller's
// picture as it was.
template <typename Draw>
bool DrawHandingBackErrors(Draw draw, const QByteArray& bytes, QImage* drawn, QString* error) {
    return tilora::HandBackErrors([&] { *drawn = draw(bytes); }, error, kOutOfMemoryText);
}

}  // namespace

// C linkage keeps the name unmangled; it must equal kDrawEnhancedMetafileName for the lookup to
// find it.
extern "C" Q_DECL_EXPORT bool TiloraDrawEnhancedMetafile(const QByteArray& bytes, QImage* drawn, QString* error) {
    return DrawHandingBackErrors(tilora::DrawEnhancedMetafile, bytes, drawn, error);
}

extern "C" Q_DECL_EXPORT bool TiloraDrawWindowsMetafile(const QByteArray& bytes, QImage* drawn, QString* error) {
    return DrawHandingBackErrors(tilora::DrawWindowsMetafile, bytes, drawn, error);
}
