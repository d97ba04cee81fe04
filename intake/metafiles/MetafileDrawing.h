// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Drawing the two metafile formats, with libemf2svg and Qt SVG, and with
// libwmf: what the metafile readers (intake/MetafileReader.h) do once a file
// is read.
#include <QByteArray>
#include <QImage>

namespace tilora {

// Enhanced metafile (.emf): converted to SVG by libemf2svg, drawn by Qt SVG.
QImage DrawEnhancedMetafile(const QByteArray& bytes);

// Windows metafile (.wmf), placeable or not: played by libwmf's raster device.
QImage DrawWindowsMetafile(const QByteArray& bytes);

}  // namespace tilora
