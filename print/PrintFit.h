// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QSize>

namespace tilora {

// The size at which a picture is printed: as large as the printable page
// allows without distorting it.
// The picture is compared with the page by proportion (floating point); when it
// is wider in proportion it takes the page width, otherwise (also when equal)
// the page height; the other side follows by multiply-divide (halves away from
// zero). An empty picture has no fit and gives an empty size.
QSize FitPictureToPage(const QSize& picture, const QSize& page);

}  // namespace tilora
