// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The compressed form of an item: a zlib stream (RFC 1950) whose inflated
// content is the plain length as 32-bit little-endian, then the plain bytes.
#include <QByteArray>

namespace tilora::store {

// Deflates (length prefix + plain) in one pass at the given zlib level, so the
// result is byte-identical to zlib's compress2 of the prefixed data.
QByteArray DeflatePrefixed(const QByteArray& plain, int level);

// Inflates a compressed form and returns its plain bytes. Throws StoreError,
// whose text says what is wrong with the stream, when the stream is not valid
// zlib, announces a negative length or more than kMaxCompressedPlainBytes, or
// inflates to fewer or more bytes than it announces. Memory stays bounded by
// the announced length, and the work by the announced and the stored lengths.
QByteArray InflatePrefixed(const QByteArray& stored);

}  // namespace tilora::store
