// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "tools/tilora-store/StoreCommands.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <array>
#include <limits>

#include "tools/tilora-store/StoreFile.h"
#include "tools/tilora-store/StoreRatios.h"

namespace tilora::tool {

// Carries out the tilora-store commands on a store file. RunStoreCommand picks a command by its
// first argument and hands it the rest, so args[0] is the store's path for all but add, which
// sorts out its options first. Apart from new, which saves an empty store, a command loads the
// file into a Store of its own, works on that copy in memory and, if it changes something, writes
// it back as its last step. A mistake is thrown as a TiloraError, so one found before that step
// leaves the store file as it was.
const char kUsage[] =
    "usage: tilora-store new STORE\n"
    "       tilora-store add STORE FILE [--name NAME] [--compression clNone|clFastest|clDefault|clMax] [--file-size N]\n"
    "       tilora-store list STORE\n"
    "       tilora-store extract STORE NAME [OUT]\n"
    "       tilora-store compress STORE NAME clNone|clFastest|clDefault|clMax\n"
    "       tilora-store rename STORE OLD NEW\n";

namespace {

// Indexed by the value of CompressionLevel in both directions, so the order here must stay that of
// the enum.
constexpr std::array<const char*, 4> kCompressionNames = {"clNone", "clFastest", "clDefault", "clMax"};

QString CompressionName(CompressionLevel level) { return QString::fromLatin1(kCompressionNames[size_t(level)]); }

// The match is exact, capitals included: "clMax" is the fourth name and gives CompressionLevel(3),
// while "clmax" is refused.
CompressionLevel ParseCompression(const QString& text) {
    for (size_t i = 0; i < kCompressionNames.size(); ++i)
        if (text == QLatin1String(kCompressionNames[i])) return CompressionLevel(i);
    throw TiloraError(QStringLiteral("unknown compression '%1' (clNone, clFastest, clDefault or clMax)").arg(text));
}

// Read as 64 bits and then checked, so 2147483648 is refused instead of wrapping to a negative
// size when it is narrowed.
qint32 ParseFileSize(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<qint32>::max())
        throw TiloraError(QStringLiteral("--file-size needs a whole number from 0 to %1, not '%2'")
                              .arg(std::numeric_limits<qint32>::max())
                              .arg(text));
    return qint32(value);
}

// The counts leave out the command word itself. Equal bounds ask for an exact number; `form` is
// the usage text shown when the count is wrong.
void ExpectArguments(const QStringList& args, qsizetype least, qsizetype most, const char* form) {
    if (args.size() < least || args.size() > most)
        throw TiloraError(QStringLiteral("usage: tilora-store %1").arg(QLatin1String(form)));
}

// The item returned is the store's own, not a copy: a change to it is what the caller's
// SaveStoreFile writes. Don't keep the reference longer than the store.
StoreItem& ItemNamed(Store& store, const QString& storePath, const QString& name) {
    StoreItem* item = store.FindItem(name);
    if (!item) throw TiloraError(QStringLiteral("%1: no item named '%2'").arg(storePath, name));
    return *item;
}

void New(const QStringList& args) {
    ExpectArguments(args, 1, 1, "new STORE");
    // Never replace an existing store by an empty one.
    if (QFileInfo::exists(args[0])) throw TiloraError(QStringLiteral("%1 already exists").arg(args[0]));
    SaveStoreFile(args[0], Store());
}

void Add(const QStringList& args) {
    const char* form = "add STORE FILE [--name NAME] [--compression LEVEL] [--file-size N]";
    QStringList positional;
    QString name;
    bool nameGiven = false;
    CompressionLevel level = CompressionLevel::Default;
    bool fileSizeGiven = false;
    qint32 fileSize = 0;
    // Options may stand before, between or after the two paths, and the last of a repeated option
    // wins. Whatever starts with "--" is taken for an option, so a file of such a name has to be
    // given as "./--name".
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            positional << arg;
            continue;
        }
        if (i + 1 >= args.size()) throw TiloraError(QStringLiteral("%1 needs a value").arg(arg));
        // The value is taken as it stands and skipped by the loop, so it may itself begin with
        // "--".
        const QString value = args[++i];
        if (arg == QLatin1String("--name")) {
            name = value;
            nameGiven = true;
        } else if (arg == QLatin1String("--compression"))
            level = ParseCompression(value);
        else if (arg == QLatin1String("--file-size")) {
            fileSize = ParseFileSize(value);
            fileSizeGiven = true;
        } else
            throw TiloraError(QStringLiteral("unknown option %1; usage: tilora-store %2").arg(arg, QLatin1String(form)));
    }
    ExpectArguments(positional, 2, 2, form);
    const QString& storePath = positional[0];
    const QString& filePath = positional[1];

    // The whole command line has been checked by now, so a mistyped option costs no reading of the
    // store.
    Store store;
    LoadStoreFile(storePath, store);
    // The item reads a file itself, so a file too large for the item is
    // refused from its size before it is read. A pipe has no size before it
    // ends: it is read whole first.
    QFile file(filePath);
    OpenToRead(file);
    QBuffer piped;
    QIODevice* plain = &file;
    // From here on `plain` is whichever device holds the content, so loading and measuring below
    // work alike for a file and a pipe.
    if (file.isSequential()) {
        piped.setData(file.readAll());
        piped.open(QIODevice::ReadOnly);
        plain = &piped;
    }

    StoreItem& item = store.StoredItems().Add();
    if (nameGiven) item.SetName(name);
    // Set before the content is loaded, so the item already has its level when LoadFromStream
    // runs.
    item.SetCompression(level);
    item.LoadFromStream(plain);
    // FileName and FileSize are recorded the way a container read sets them.
    store.SetLoading(true);
    item.SetFileName(QFileInfo(filePath).fileName());
    // The flag tells "--file-size 0", which records 0, from no option at all, which records the
    // size of the content. For a pipe that is the number of bytes buffered above.
    item.SetFileSize(fileSizeGiven ? fileSize : qint32(plain->size()));
    store.SetLoading(false);
    SaveStoreFile(storePath, store);
}

// An item's line has seven fields parted by tabs: index, name, file name, file size, compression,
// size and ratio. The closing line has four, starting with "total", and comes even for an empty
// store, so a reader of this output must tell the two apart.
void List(const QStringList& args, QIODevice& out) {
    ExpectArguments(args, 1, 1, "list STORE");
    Store store;
    LoadStoreFile(args[0], store);
    QTextStream text(&out);
    const QChar tab = QLatin1Char('\t');
    for (int i = 0; i < store.StoredItems().Count(); ++i) {
        const StoreItem& item = *store.ItemAt(i);
        text << i << tab << item.Name() << tab << item.FileName() << tab << item.FileSize() << tab
             << CompressionName(item.Compression()) << tab << item.Size() << tab << ItemRatio(item) << '\n';
    }
    text << "total" << tab << OriginalSize(store) << tab << StoredSize(store) << tab << StoreRatio(store) << '\n';
}

void Extract(const QStringList& args, QIODevice& out) {
    ExpectArguments(args, 2, 3, "extract STORE NAME [OUT]");
    Store store;
    LoadStoreFile(args[0], store);
    StoreItem& item = ItemNamed(store, args[0], args[1]);
    // The content is unpacked into memory first, so an item that cannot be read throws before OUT
    // or the output is touched.
    QBuffer plain;
    plain.open(QIODevice::WriteOnly);
    item.SaveToStream(&plain);
    if (args.size() == 3)
        WriteWholeFile(args[2], plain.data());
    else if (out.write(plain.data()) != plain.size())
        throw TiloraError(QStringLiteral("cannot write to standard output: %1").arg(out.errorString()));
}

void Compress(const QStringList& args) {
    ExpectArguments(args, 3, 3, "compress STORE NAME LEVEL");
    // Parsed before the store is loaded, so an unknown level is reported first, even when the
    // store or the item does not exist either.
    const CompressionLevel level = ParseCompression(args[2]);
    Store store;
    LoadStoreFile(args[0], store);
    ItemNamed(store, args[0], args[1]).SetCompression(level);
    SaveStoreFile(args[0], store);
}

void Rename(const QStringList& args) {
    ExpectArguments(args, 3, 3, "rename STORE OLD NEW");
    Store store;
    LoadStoreFile(args[0], store);
    // The item is looked up by its old name before the change; a name that is not found throws,
    // and nothing is saved.
    ItemNamed(store, args[0], args[1]).SetName(args[2]);
    SaveStoreFile(args[0], store);
}

}  // namespace

// Errors leave here as exceptions for the caller to report. `out` goes to list and extract alone;
// the other commands print nothing through it.
void RunStoreCommand(const QStringList& arguments, QIODevice& out) {
    if (arguments.isEmpty()) throw TiloraError(QStringLiteral("no command given; try tilora-store --help"));
    const QString command = arguments.first();
    const QStringList args = arguments.mid(1);
    if (command == QLatin1String("new"))
        New(args);
    else if (command == QLatin1String("add"))
        Add(args);
    else if (command == QLatin1String("list"))
        List(args, out);
    else if (command == QLatin1String("extract"))
        Extract(args, out);
    else if (command == QLatin1String("compress"))
        Compress(args);
    else if (command == QLatin1String("rename"))
        Rename(args);
    else
        throw TiloraError(QStringLiteral("unknown command '%1'; try tilora-store --help").arg(command));
}

}  // namespace tilora::tool
