// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The demo gallery's pictures, each drawn from simple shapes.
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace tilora::site {

inline constexpr int kPictureWidth = 840;   // the size of the puzzle board
inline constexpr int kPictureHeight = 620;

struct SitePicture {
    QString fileName;  // without the ".jpg"
    QString title;     // shown under the thumbnail
    std::function<void(QPainter&)> draw;
};

const std::vector<SitePicture>& SitePictures();

QImage Render(const SitePicture& picture);

}  // namespace tilora::site
