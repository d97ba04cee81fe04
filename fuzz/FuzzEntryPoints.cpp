// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "fuzz/FuzzEntryPoints.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

#include "common/TiloraError.h"
#include "intake/IntakeLimits.h"
#include "intake/PictureFormats.h"
#include "intake/PictureIntake.h"
#include "store/Store.h"
#include "store/StoreContainer.h"

namespace tilora::fuzz {
namespace {

// Feeds one input at a time to the store reader, the stored item reader or the picture opener, and
// checks what holds afterwards. FuzzTargets() pairs each target's name with the function to run,
// and callers hand the raw bytes to that function. A TiloraError caught around the tested call
// ends the run normally, after a check in the store functions that the failure left things as they
// were. Broken checks go to FuzzFailure, which ends the process instead of throwing, so no catch
// block can swallow them.
constexpr char kSentinelName[] = "Sentinel";
constexpr char kSentinelBytes[] = "kept as it was";

// Plain bytes of every item, or nothing for an item whose stored form is
// rejected (the error is the correct answer then).
void DecodeEveryItem(Store& store) {
    // The try stands inside the loop, so one rejected item does not keep the later ones from being
    // decoded.
    for (int i = 0; i < store.StoredItems().Count(); ++i) {
        try {
            store.ItemAt(i)->GetItemStream().readAll();
        } catch (const TiloraError&) {
        }
    }
}

// Compares two written forms, not the fuzz input with its rewritten form. A TiloraError from
// reading back what was just written is not caught here or in the caller, so it counts as a
// failure.
void CheckRoundTrip(const Store& store) {
    const QByteArray written = WriteStoreContainer(store);
    Store again;
    ReadStoreContainer(written, again);
    if (WriteStoreContainer(again) != written) FuzzFailure("a written container does not read back the same");
}

}  // namespace

void FuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // abort() need not flush stdio streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void ReadContainerInput(const QByteArray& bytes) {
    Store store;
    StoreItem& sentinel = store.StoredItems().Add();
    sentinel.SetName(QString::fromLatin1(kSentinelName));
    QBuffer plain;
    plain.setData(kSentinelBytes);
    plain.open(QIODevice::ReadOnly);
    sentinel.LoadFromStream(&plain);
    // Taken before the read, as the reference for the check after a rejection.
    const QByteArray sentinelForm = sentinel.StoredForm();

    try {
        ReadStoreContainer(bytes, store);
    } catch (const TiloraError&) {
        const StoreItem* kept = store.FindItem(QString::fromLatin1(kSentinelName));
        if (store.StoredItems().Count() != 1 || kept == nullptr || kept->StoredForm() != sentinelForm)
            FuzzFailure("a rejected container changed the store");
        if (store.IsLoading()) FuzzFailure("a rejected container left the store loading");
        return;
    }
    if (store.IsLoading()) FuzzFailure("the store is still loading after reading a container");
    CheckRoundTrip(store);
    DecodeEveryItem(store);
}

void ReadStoredItemInput(const QByteArray& bytes) {
    // Without a first byte there is no control value to read below.
    if (bytes.isEmpty()) return;
    const quint8 control = quint8(bytes.at(0));
    const QByteArray rest = bytes.mid(1);
    const bool rawPayload = (control & 0x80) != 0;
    QByteArray payload = rest;
    if (!rawPayload) {
        char length[4];
        // With five bytes in rest the prefix is 05 00 00 00, so the payload has nine bytes.
        qToLittleEndian<qint32>(qint32(rest.size()), length);
        payload = QByteArray(length, sizeof length) + rest;
    }

    Store store;
    StoreItem& item = store.StoredItems().Add();
    store.SetLoading(true);
    // The low two bits give a level from 0 to 3: control 0x82 means level 2 with the payload taken
    // raw.
    item.SetCompression(CompressionLevel(control & 0x03));
    // The buffer reads payload in place, so payload must outlive it.
    QBuffer source(&payload);
    source.open(QIODevice::ReadOnly);
    try {
        item.ReadStoredItem(source);
    } catch (const TiloraError&) {
        store.SetLoading(false);
        return;
    }
    store.SetLoading(false);

    // Level and stored form are noted before decoding, so that both outcomes can be compared with
    // them.
    const CompressionLevel level = item.Compression();
    const QByteArray stored = item.StoredForm();
    try {
        const QByteArray plainBytes = item.GetItemStream().readAll();
        if (level == CompressionLevel::None && plainBytes != stored)
            FuzzFailure("an uncompressed item does not give back its stored bytes");
    } catch (const TiloraError&) {
        if (item.Compression() != level || item.StoredForm() != stored)
            FuzzFailure("a corrupt stored form was changed by the failed decode");
    }
}

void OpenPictureInput(const QByteArray& bytes, const QString& extension) {
    // One folder serves the whole process; each input overwrites the last file of the same
    // extension.
    static QTemporaryDir folder;
    if (!folder.isValid()) FuzzFailure("no temporary folder for the picture file");
    const QString fileName = folder.filePath(QStringLiteral("input.") + extension);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzFailure("cannot write the picture file");
    // Closing flushes buffered bytes, so the reader sees the whole input.
    file.close();
    try {
        const QImage board = OpenPictureFile(fileName);
        if (board.width() != kBoardPictureWidth || board.height() != kBoardPictureHeight ||
            board.format() != QImage::Format_ARGB32_Premultiplied)
            FuzzFailure("an accepted picture did not become a board picture");
    } catch (const TiloraError&) {
    }
}

const std::vector<FuzzTarget>& FuzzTargets() {
    // Built once on first use and never changed, so pointers to its elements stay valid.
    static const std::vector<FuzzTarget> targets = [] {
        std::vector<FuzzTarget> list{
            {QStringLiteral("store_container"), ReadContainerInput},
            {QStringLiteral("stored_item"), ReadStoredItemInput},
        };
        for (const PictureFormat& format : PictureFormats()) {
            const QString extension = format.extensions[0];
            // The extension is captured by value because the loop's variable is gone when the
            // target runs.
            list.push_back({format.fuzzTarget, [extension](const QByteArray& bytes) { OpenPictureInput(bytes, extension); }});
        }
        return list;
    }();
    return targets;
}

}  // namespace tilora::fuzz
