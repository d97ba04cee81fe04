// Runs the real tilora-store executable against store files in a temporary
// folder and checks its output, the files it leaves and its errors.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "store/StoreContainer.h"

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

    ToolRun Tool(const QStringList& arguments) const {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(TILORA_STORE_TOOL), arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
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

    TDane store;
    ReadStoreContainer(Read("s.tdne"), store);
    const TDaneItem& mask = *store.ItemAt(0);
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
    TDane edited;
    ReadStoreContainer(Read("s.tdne"), edited);
    ASSERT_NE(edited.FindItem(QString::fromUtf8("ŻÓŁW")), nullptr);
    EXPECT_EQ(edited.ItemAt(0)->Compression(), TCompressionLevel::clNone);
    EXPECT_EQ(edited.ItemAt(0)->StoredForm(), Pattern(13110));
}

struct ErrorCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

class StoreToolErrorTest : public StoreToolTest, public testing::WithParamInterface<ErrorCase> {};

// The store holds "tlo" and "lewo"; "zly" is a clMax item whose stored form is not zlib.
TEST_P(StoreToolErrorTest, PrintsOneLineExitsOneAndKeepsTheStore) {
    Write("tlo.bmp", "tlo bytes");
    Write("junk.tdne", QByteArray("TDNE\x01\x00", 6));
    ToolOk({"new", "s.tdne"});
    ToolOk({"add", "s.tdne", "tlo.bmp", "--name", "tlo"});
    ToolOk({"add", "s.tdne", "tlo.bmp", "--name", "lewo"});
    TDane store;
    ReadStoreContainer(Read("s.tdne"), store);
    TDaneItem& bad = store.StoredItems().Add();
    bad.SetName("zly");
    store.SetLoading(true);
    bad.SetCompression(TCompressionLevel::clMax);
    QBuffer payload;
    payload.setData(QByteArray("\x08\x00\x00\x00" "not zlib", 12));
    payload.open(QIODevice::ReadOnly);
    bad.ReadStoredItem(payload);
    store.SetLoading(false);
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
                    ErrorCase{"corrupt_zlib_compress", {"compress", "s.tdne", "zly", "clNone"}, "The item \"zly\" cannot be decoded"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilora
