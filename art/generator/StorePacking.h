// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Packs generated items into a store container.
#include <QByteArray>

#include <vector>

#include "art/generator/ArtItems.h"

namespace tilora::art {

// A container holding the items in the given order, each under its name, file
// name and compression, with Tag 0 and FileSize equal to its file's length.
QByteArray PackStore(const std::vector<ArtItem>& items);

}  // namespace tilora::art
