/*
 * Converts a 32-bit integer to and from four bytes, lowest first, whatever the machine's own byte
 * order.
 */
#pragma once
#include <QByteArray>
#include <QtEndian>

namespace tilora::store {

inline QByteArray Int32Le(qint32 value) {
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

inline qint32 ReadInt32Le(const char* bytes) { return qFromLittleEndian<qint32>(bytes); }

}  // namespace tilora::store
