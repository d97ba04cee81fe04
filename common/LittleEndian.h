// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Integers written and read in little-endian byte order, as the store
// container and the Windows picture formats keep them.
#include <QByteArray>
#include <QtEndian>

namespace tilora {

inline QByteArray Int32Le(qint32 value) {
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

inline qint32 ReadInt32Le(const char* bytes) { return qFromLittleEndian<qint32>(bytes); }

// Appends the integer's bytes, lowest first.
template <typename Integer> void AppendLe(QByteArray& out, Integer value) {
    char bytes[sizeof(Integer)];
    qToLittleEndian<Integer>(value, bytes);
    out.append(bytes, sizeof(Integer));
}

}  // namespace tilora
