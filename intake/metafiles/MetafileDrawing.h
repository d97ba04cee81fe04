#pragma once
// The metafile module: drawing metafiles brings libemf2svg, libwmf and Qt SVG,
// so it lives in a module of its own (tilora-metafiles), loaded when the
// first metafile is opened (see common/LateModules.h).
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tilora {

// The module's file name without its suffix, and the functions it exports.
inline const QString kMetafileModuleName = QStringLiteral("tilora-metafiles");
inline constexpr char kDrawEnhancedMetafileName[] = "TiloraDrawEnhancedMetafile";
inline constexpr char kDrawWindowsMetafileName[] = "TiloraDrawWindowsMetafile";
// Each exported function stores the picture, or the error's text, in *drawn
// or *error and returns whether it drew: no exception crosses the module's edge.
using DrawMetafileFunction = bool (*)(const QByteArray& bytes, QImage* drawn, QString* error);

// What the module's functions do, as RenderEnhancedMetafile and
// RenderWindowsMetafile describe (MetafileReader.h).
QImage DrawEnhancedMetafile(const QByteArray& bytes);
QImage DrawWindowsMetafile(const QByteArray& bytes);

}  // namespace tilora
