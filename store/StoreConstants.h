// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace tilora::store {

// Shown when a rename would give an item a name another item already bears.
inline constexpr char kDuplicateNameMessage[] = "Taka nazwa danych już istnieje";

// A new item is named by this prefix and the smallest free number in decimal.
inline constexpr char16_t kDefaultNamePrefix[] = u"DaneItem";

// zlib levels of the three compressed forms.
inline constexpr int kZlibLevelFastest = 1;
inline constexpr int kZlibLevelDefault = -1;  // zlib takes it as 6
inline constexpr int kZlibLevelMax = 9;

// Both the compressed form and the "StoredItem" payload begin with a 32-bit
// little-endian length.
inline constexpr int kLengthPrefixSize = 4;

// Container layout: magic, format version, then the items.
inline constexpr char kContainerMagic[] = "TDNE";
inline constexpr int kContainerMagicSize = 4;
inline constexpr quint16 kContainerVersion = 1;

// The longest stored form or plain content a 32-bit signed length can announce.
inline constexpr qint64 kMaxItemBytes = 0x7FFFFFFF;

// The most plain bytes a compressed form may inflate to (256 MiB): a reader
// refuses a form that announces more, so that a small stored form cannot make
// it reserve gigabytes, and a writer never compresses more.
inline constexpr qint64 kMaxCompressedPlainBytes = qint64(256) * 1024 * 1024;

}  // namespace tilora::store
