// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Runs the real tilora-store executable against store files in a temporary
// folder and checks its output, the files it leaves and its errors.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "store/StoreContainer.h"
#include "store/tests/StoreTestData.h"

namespace tilora {
namespace {

struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

class StoreToolTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Runs the tool; `prepare` may redirect its output or limit it first. A
    // crash counts as exit code -1.
    ToolRun Tool(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {}) const {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        if (prepare) prepare(process);
        process.start(QStringLiteral(TILORA_STORE_TOOL), arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
        const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return {exitCode, process.readAllStandardOutput(), process.readAllStandardError()};
    }
    void ToolOk(const QStringList& arguments) const {
        const ToolRun run = Tool(arguments);
        ASSERT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.err.constData();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
    }

    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A file of the given length that takes no room on the disk.
    void WriteSparse(const QString& name, qint64 length) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(length));
    }

    // The device that refuses every byte ("No space left on device"). As
    // root, a node of its own is made in the test folder, so that a tool that
    // replaced the node rather than writing to it could not break the
    // system's /dev/full; other users cannot replace /dev/full anyway.
    std::optional<QString> FullDevice() const {
        constexpr unsigned kMemoryDevicesMajor = 1;
        constexpr unsigned kFullDeviceMinor = 7;
        const QString node = Path("full");
        if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(kMemoryDevicesMajor, kFullDeviceMinor)) == 0)
            return node;
        if (geteuid() != 0) return QStringLiteral("/dev/full");
        return std::nullopt;
    }

    QTemporaryDir m_dir;
};

QByteArray Pattern(int size) {
    QByteArray bytes;
    for (int i = 0; bytes.size() < size; ++i) bytes += QByteArray::number(i * 7919 % 1000) + ',';
    return bytes.left(size);
}

TEST_F(StoreToolTest, FillsListsExtractsAndEditsAStore) {
    Write("maska.bmp", Pattern(13110));
    Write("logo.png", "tiny");
    ToolOk({"new", "s.tdne"});
    ToolOk({"add", "s.tdne", "maska.bmp", "--compression", "clMax"});
    ToolOk({"add", "s.tdne", Path("logo.png"), "--name", "logo", "--compression", "clNone", "--file-size", "8"});

    Store store;
    ReadStoreContainer(Read("s.tdne"), store);
    const StoreItem& mask = *store.ItemAt(0);
    EXPECT_EQ(mask.Name(), "DaneItem1");
    EXPECT_EQ(mask.FileName(), "maska.bmp");
    EXPECT_EQ(mask.FileSize(), 13110);
    EXPECT_TRUE(mask.StoredForm().startsWith("\x78\xDA"));
    EXPECT_EQ(store.ItemAt(1)->FileName(), "logo.png");

    const QString maskSize = QString::number(mask.Size());
    const QString maskRatio = QString::number(mask.Size() * 100.0 / 13110, 'f', 2);
    const QString totalRatio = QString::number((mask.Size() + 4) * 100.0 / 13118, 'f', 2);
    const ToolRun list = Tool({"list", "s.tdne"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(list.out),
              "0\tDaneItem1\tmaska.bmp\t13110\tclMax\t" + maskSize + "\t" + maskRatio + "%\n" +
                  "1\tlogo\tlogo.png\t8\tclNone\t4\t50.00%\n" +
                  "total\t13118\t" + QString::number(mask.Size() + 4) + "\t" + totalRatio + "%\n");

    EXPECT_EQ(Tool({"extract", "s.tdne", "DANEITEM1"}).out, Pattern(13110));
    ToolOk({"extract", "s.tdne", "logo", "out.png"});
    EXPECT_EQ(Read("out.png"), "tiny");

    ToolOk({"compress", "s.tdne", "DaneItem1", "clNone"});
    ToolOk({"rename", "s.tdne", "DaneItem1", QString::fromUtf8("żółw")});
    Store edited;
    ReadStoreContainer(Read("s.tdne"), edited);
    ASSERT_NE(edited.FindItem(QString::fromUtf8("ŻÓŁW")), nullptr);
    EXPECT_EQ(edited.ItemAt(0)->Compression(), CompressionLevel::None);
    EXPECT_EQ(edited.ItemAt(0)->StoredForm(), Pattern(13110));
}

struct ErrorCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

void PrintTo(const ErrorCase& error, std::ostream* out) { *out << error.name; }

// What a small bomb in the store announces, and the zeros it inflates to.
constexpr qint32 kBombAnnounced = 16;
constexpr qint64 kBombZeros = 1024 * 1024;

// Adds a clMax item holding the stored form as it comes.
void AddStoredForm(Store& store, const QString& name, const QByteArray& stored) {
    StoreItem& item = store.StoredItems().Add();
    item.SetName(name);
    store.SetLoading(true);
    item.SetCompression(CompressionLevel::Max);
    QBuffer payload;
    payload.setData(Int32Le(qint32(stored.size())) + stored);
    payload.open(QIODevice::ReadOnly);
    item.ReadStoredItem(payload);
    store.SetLoading(false);
}

class StoreToolErrorTest : public StoreToolTest, public testing::WithParamInterface<ErrorCase> {};

// The store holds "tlo" and "lewo"; "zly" is a clMax item whose stored form
// is not zlib, "bomba" one that inflates far beyond the length it announces.
TEST_P(StoreToolErrorTest, PrintsOneLineExitsOneAndKeepsTheStore) {
    Write("tlo.bmp", "tlo bytes");
    Write("junk.tdne", QByteArray("TDNE\x01\x00", 6));
    ToolOk({"new", "s.tdne"});
    ToolOk({"add", "s.tdne", "tlo.bmp", "--name", "tlo"});
    ToolOk({"add", "s.tdne", "tlo.bmp", "--name", "lewo"});
    Store store;
    ReadStoreContainer(Read("s.tdne"), store);
    AddStoredForm(store, "zly", "not zlib");
    AddStoredForm(store, "bomba", testkit::ZlibOf(kBombAnnounced, {}, kBombZeros));
    Write("s.tdne", WriteStoreContainer(store));
    const QByteArray before = Read("s.tdne");

    const ToolRun run = Tool(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith("tilora-store: ")) << run.err.constData();
    EXPECT_TRUE(run.err.endsWith('\n'));
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(GetParam().message))) << run.err.constData();
    EXPECT_EQ(Read("s.tdne"), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 3);  // no temporary files left
}

INSTANTIATE_TEST_SUITE_P(
    Tool, StoreToolErrorTest,
    testing::Values(ErrorCase{"no_command", {}, "no command given"},
                    ErrorCase{"unknown_command", {"pack", "s.tdne"}, "unknown command 'pack'"},
                    ErrorCase{"missing_store", {"list", "none.tdne"}, "cannot open none.tdne"},
                    ErrorCase{"existing_store", {"new", "s.tdne"}, "s.tdne already exists"},
                    ErrorCase{"missing_file", {"add", "s.tdne", "none.bmp"}, "cannot open none.bmp"},
                    ErrorCase{"duplicate_add", {"add", "s.tdne", "tlo.bmp", "--name", "TLO"}, "Taka nazwa danych już istnieje"},
                    ErrorCase{"duplicate_rename", {"rename", "s.tdne", "lewo", "Tlo"}, "Taka nazwa danych już istnieje"},
                    ErrorCase{"unknown_name", {"extract", "s.tdne", "prawo"}, "no item named 'prawo'"},
                    ErrorCase{"bad_level", {"compress", "s.tdne", "tlo", "clBest"}, "unknown compression 'clBest'"},
                    ErrorCase{"bad_file_size", {"add", "s.tdne", "tlo.bmp", "--file-size", "-3"}, "--file-size needs"},
                    ErrorCase{"corrupt_container", {"list", "junk.tdne"}, "truncated: item count needs 2 bytes, 0 left at offset 6"},
                    ErrorCase{"corrupt_zlib_extract", {"extract", "s.tdne", "zly"}, "The item \"zly\" cannot be decoded"},
                    ErrorCase{"corrupt_zlib_compress", {"compress", "s.tdne", "zly", "clNone"}, "The item \"zly\" cannot be decoded"},
                    ErrorCase{"bomb_extract", {"extract", "s.tdne", "bomba"},
                              "The item \"bomba\" cannot be decoded: it inflates to more than the 16 bytes it announces"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pipe has no size until it ends: its bytes are taken whole all the same.
TEST_F(StoreToolTest, AddsWhatArrivesThroughAPipe) {
    constexpr int kPipedBytes = 100000;
    ToolOk({"new", "s.tdne"});
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(TILORA_STORE_TOOL), {"add", "s.tdne", "/dev/stdin", "--name", "rura", "--compression", "clNone"});
    process.write(Pattern(kPipedBytes));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    Store store;
    ReadStoreContainer(Read("s.tdne"), store);
    const StoreItem* item = store.FindItem("rura");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredForm(), Pattern(kPipedBytes));
    EXPECT_EQ(item->FileSize(), kPipedBytes);
}

// A file larger than its item may hold is refused from its size, before it
// is read (these files take no room on the disk) and before the store is
// written.
struct OversizeCase {
    const char* name;
    qint64 fileSize;
    const char* compression;
    QString message;
};

void PrintTo(const OversizeCase& oversize, std::ostream* out) { *out << oversize.name; }

class StoreToolOversizeTest : public StoreToolTest, public testing::WithParamInterface<OversizeCase> {};

TEST_P(StoreToolOversizeTest, IsRefusedAndTheStoreKept) {
    ToolOk({"new", "s.tdne"});
    const QByteArray before = Read("s.tdne");
    WriteSparse("big.bmp", GetParam().fileSize);
    const ToolRun run = Tool({"add", "s.tdne", "big.bmp", "--compression", GetParam().compression});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(run.err), "tilora-store: " + GetParam().message + "\n");
    EXPECT_EQ(Read("s.tdne"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Tool, StoreToolOversizeTest,
    testing::Values(OversizeCase{"plain_beyond_32_bits", testkit::kItemLimit + 1, "clNone",
                                 "An item holds at most 2147483647 bytes, not 2147483648"},
                    OversizeCase{"compressed_beyond_what_a_reader_inflates", testkit::kCompressedItemLimit + 1, "clDefault",
                                 "A compressed item holds at most 268435456 bytes, not 268435457"}),
    [](const auto& info) { return std::string(info.param.name); });

// Output that cannot be written is an error, also when only the final flush
// of standard output finds it.
class StoreToolFullDeviceTest : public StoreToolTest, public testing::WithParamInterface<QStringList> {};

TEST_P(StoreToolFullDeviceTest, StandardOutputOnAFullDeviceFails) {
    const std::optional<QString> full = FullDevice();
    if (!full) GTEST_SKIP() << "no full device to write to";
    Write("tlo.bmp", "tlo bytes");
    ToolOk({"new", "s.tdne"});
    ToolOk({"add", "s.tdne", "tlo.bmp", "--name", "tlo"});
    const ToolRun run = Tool(GetParam(), [&](QProcess& process) { process.setStandardOutputFile(*full); });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("tilora-store: cannot write to standard output: ")) << run.err.constData();
}

INSTANTIATE_TEST_SUITE_P(Tool, StoreToolFullDeviceTest,
                         testing::Values(QStringList{"extract", "s.tdne", "tlo"}, QStringList{"list", "s.tdne"},
                                         QStringList{"--help"}),
                         [](const auto& info) { return QString(info.param.first()).remove('-').toStdString(); });

TEST_F(StoreToolTest, OutputFileOnAFullDeviceFailsAndTheDeviceStays) {
    const std::optional<QString> full = FullDevice();
    if (!full) GTEST_SKIP() << "no full device to write to";
    Write("tlo.bmp", "tlo bytes");
    ToolOk({"new", "s.tdne"});
    ToolOk({"add", "s.tdne", "tlo.bmp", "--name", "tlo"});
    const ToolRun run = Tool({"extract", "s.tdne", "tlo", *full});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(("tilora-store: cannot write " + *full + ": ").toUtf8())) << run.err.constData();
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(*full).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// A store whose plain item is larger than the memory the tool may use: the
// allocation fails and the tool says so instead of aborting.
TEST_F(StoreToolTest, RunningOutOfMemoryIsAnErrorMessage) {
    // The address sanitizer reserves far more address space than any limit.
    if (kAddressSanitizer) GTEST_SKIP() << "an address space limit does not suit the address sanitizer";
    constexpr rlim_t kAddressSpace = rlim_t(256) * 1024 * 1024;
    constexpr qint32 kItemBytes = 1024 * 1024 * 1024;
    const QByteArray name = "big";
    const QByteArray record = "TDNE" + QByteArray("\x01\x00\x01\x00", 4) + QByteArray(1, char(CompressionLevel::None)) +
                              Int32Le(0) + QByteArray("\x03\x00", 2) + name + QByteArray(2, '\0') + Int32Le(kItemBytes) +
                              Int32Le(kItemBytes);
    Write("big.tdne", record);
    WriteSparse("big.tdne", record.size() + kItemBytes);
    const ToolRun run = Tool({"extract", "big.tdne", "big", "out.bmp"}, [](QProcess& process) {
        process.setChildProcessModifier([] {
            const rlimit limit{kAddressSpace, kAddressSpace};
            setrlimit(RLIMIT_AS, &limit);
        });
    });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tilora-store: not enough memory\n");
    EXPECT_FALSE(QFileInfo::exists(Path("out.bmp")));
}

}  // namespace
}  // namespace tilora
