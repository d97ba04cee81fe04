// The metafile module's entry points, looked up by name when the first
// metafile is opened.
#include "common/TiloraError.h"
#include "intake/metafiles/MetafileDrawing.h"

namespace {

template <typename Draw>
bool Catching(Draw draw, const QByteArray& bytes, QImage* drawn, QString* error) {
    try {
        *drawn = draw(bytes);
        return true;
    } catch (const tilora::TiloraError& e) {
        *error = e.Text();
    } catch (const std::bad_alloc&) {
        *error = QStringLiteral("Za mało pamięci, aby narysować obrazek.");
    }
    return false;
}

}  // namespace

extern "C" Q_DECL_EXPORT bool TiloraDrawEnhancedMetafile(const QByteArray& bytes, QImage* drawn, QString* error) {
    return Catching(tilora::DrawEnhancedMetafile, bytes, drawn, error);
}

extern "C" Q_DECL_EXPORT bool TiloraDrawWindowsMetafile(const QByteArray& bytes, QImage* drawn, QString* error) {
    return Catching(tilora::DrawWindowsMetafile, bytes, drawn, error);
}
