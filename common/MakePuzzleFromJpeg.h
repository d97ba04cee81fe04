// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// What the gallery does with a chosen picture: the one interface between the
// gallery window and the program that opens it. The gallery is a module the
// program loads, not a library it links, so the type lives where both see it.
#include <QByteArray>
#include <QString>

#include <functional>

namespace tilora {

// Makes a new puzzle of downloaded JPEG bytes, the picture named by the text
// its link on the page is read by (empty when unknown), which a screen reader
// then speaks. True when the puzzle was made;
// false when the bytes were refused, in which case the maker has already
// shown the error box. It throws nothing: it runs inside the gallery
// window's event handlers.
using MakePuzzleFromJpeg = std::function<bool(const QByteArray& jpeg, const QString& pictureName)>;

}  // namespace tilora
