// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// What the download tests send and wait for.
#include "gallery/tests/LoopbackHttpServer.h"

#include <QByteArray>

namespace tilora::testkit {

inline constexpr qint64 kKiB = 1024;
inline constexpr int kWaitMs = 15000;

// Bytes that differ from their neighbours and repeat only after a long stretch,
// so that a lost, doubled or misplaced piece shows.
inline QByteArray Pattern(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

inline HttpReply Picture(const QByteArray& body) { return {200, "image/jpeg", body, {}, false, -1}; }

}  // namespace tilora::testkit
