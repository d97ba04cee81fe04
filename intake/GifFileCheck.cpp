// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/GifFileCheck.h"

#include <QtEndian>

#include "intake/IntakeLimits.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

constexpr int kScreenDescriptorEnd = 13;  // "GIF89a", width, height, flags, background, aspect
constexpr int kImageDescriptorSize = 9;   // left, top, width, height, flags
constexpr uchar kColourTableFlag = 0x80;
constexpr uchar kExtensionIntroducer = 0x21;
constexpr uchar kImageSeparator = 0x2C;

[[noreturn]] void InvalidGif() { throw TiloraError(kInvalidGifText); }

qint64 ColourTableSize(uchar flags) { return (flags & kColourTableFlag) ? 3 * (qint64(2) << (flags & 7)) : 0; }

// Skips a chain of data sub-blocks (each a length byte and that many bytes,
// ended by a zero length); returns the position after it.
qint64 SkipSubBlocks(const QByteArray& bytes, qint64 at) {
    while (at < bytes.size()) {
        const uchar length = uchar(bytes[at]);
        at += 1 + length;
        if (length == 0) return at;
    }
    InvalidGif();
}

}  // namespace

void CheckGifFile(const QByteArray& bytes) {
    if (bytes.size() < kScreenDescriptorEnd || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
        InvalidGif();
    RefuseOversizedPicture(qFromLittleEndian<quint16>(bytes.constData() + 6),
                           qFromLittleEndian<quint16>(bytes.constData() + 8));
    qint64 at = kScreenDescriptorEnd + ColourTableSize(uchar(bytes[10]));
    while (at < bytes.size()) {
        const uchar block = uchar(bytes[at]);
        if (block == kExtensionIntroducer) {
            at = SkipSubBlocks(bytes, at + 2);
        } else if (block == kImageSeparator) {
            if (at + 1 + kImageDescriptorSize >= bytes.size()) InvalidGif();
            const uchar* descriptor = reinterpret_cast<const uchar*>(bytes.constData()) + at + 1;
            RefuseOversizedPicture(qFromLittleEndian<quint16>(descriptor + 4), qFromLittleEndian<quint16>(descriptor + 6));
            at += 1 + kImageDescriptorSize + ColourTableSize(descriptor[8]) + 1;  // and the code size byte
            SkipSubBlocks(bytes, at);
            return;  // the first picture is whole; later frames are never shown
        } else {
            InvalidGif();  // the trailer, or anything else, before any picture
        }
    }
    InvalidGif();
}

}  // namespace tilora
