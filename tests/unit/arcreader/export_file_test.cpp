// ExportFile on real files: the output replaced whole, or left as it was.
#include <gtest/gtest.h>

#include "arcreader/arcreader_api.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/viv_fixture.h"
#include "tests/unit/support/temp_dir.h"

namespace {

// Reads a whole file and gives "(missing)" when it cannot be read, so a vanished output fails the
// content checks.
std::string Content(const std::string& path) {
    return ReadWholeFile(path).value_or("(missing)");
}

class ExportFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The decoy comes first, so taking the first entry instead of the named one would give the
        // wrong bytes.
        ASSERT_TRUE(vivfixture::WriteArchive(
            archive, {{"decoy.tdb", "decoy"}, {"nhl2004PC.tdb", "the database"}}));
    }
    TempDir dir;
    std::string archive = dir / "db.viv";
    std::string output = dir / "out.tdb";
};

TEST_F(ExportFileTest, WritesTheEntryReplacingAnOlderFile) {
    ASSERT_TRUE(WriteWholeFile(output, "an older and longer copy"));
    EXPECT_EQ(ExportFile(archive.c_str(), "nhl2004PC.tdb", output.c_str(), 1), 1);
    EXPECT_EQ(Content(output), "the database");
    // Only the archive and the output remain; no other file is left in the folder.
    EXPECT_EQ(ListFileNames(dir.path()).size(), 2u);  // no temporary file stays
}

TEST_F(ExportFileTest, FailuresLeaveTheOutputAsItWas) {
    ASSERT_TRUE(WriteWholeFile(output, "kept"));
    const std::string damaged = dir / "damaged.viv";
    std::string bytes = Content(archive);
    // Overwrites the big-endian field at offset 12, the header length in the archive tests, with a
    // value far past the file's end.
    vivfixture::PutBigEndian(bytes, 12, 0x7FFFFFFF);
    ASSERT_TRUE(WriteWholeFile(damaged, bytes));
    const struct {
        std::string archive, name;
    } cases[] = {
        {dir / "missing.viv", "nhl2004PC.tdb"},
        {damaged, "nhl2004PC.tdb"},
        {archive, "nhl2009PC.tdb"},
        {dir.path(), "nhl2004PC.tdb"},  // a folder, not an archive
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExportFile(c.archive.c_str(), c.name.c_str(), output.c_str(), 1), 0) << c.archive;
        EXPECT_EQ(Content(output), "kept");
        // Three files each time (archive, damaged copy and output), so no failure leaves a partial
        // file behind.
        EXPECT_EQ(ListFileNames(dir.path()).size(), 3u);
    }
    // An output inside a folder that does not exist and a null archive path both give 0.
    EXPECT_EQ(ExportFile(archive.c_str(), "nhl2004PC.tdb", (dir / "no/such/folder.tdb").c_str(), 1),
              0);
    EXPECT_EQ(ExportFile(nullptr, "nhl2004PC.tdb", output.c_str(), 1), 0);
}

}  // namespace
