// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "print/PrintFit.h"

#include "common/MulDiv.h"

namespace tilora {

// Cross-multiplies one page side to scale the other; the empty check comes first because a picture
// height of zero would be divided by.
QSize FitPictureToPage(const QSize& picture, const QSize& page) {
    if (picture.isEmpty()) return QSize(0, 0);
    // 840x620 on 620x900 compares 1.35 with 0.69, so the width rules.
    if (double(picture.width()) / picture.height() > double(page.width()) / page.height())
        return QSize(page.width(), MulDiv(picture.height(), page.width(), picture.width()));
    return QSize(MulDiv(picture.width(), page.height(), picture.height()), page.height());
}

}  // namespace tilora
