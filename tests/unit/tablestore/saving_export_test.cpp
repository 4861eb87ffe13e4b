// A failed save through the exported function.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tablestore/tablestore_api.h"
#include "tests/unit/support/temp_dir.h"
#include "tests/unit/tablestore/sample_databases.h"

namespace {

using tdbfixture::Variant;

// Removing the folder makes the save return 0 while the handle stays usable. The record added
// before that failure is still in memory, so the save after the folder returns writes PLAY with 6
// records.
TEST(Save, ExportGivesFalseWhenTheFolderIsGoneAndTrueOnceItIsBack) {
    TempDir dir;
    const std::string folder = dir / "sub", path = folder + "/db.tdb";
    std::filesystem::create_directory(folder);
    tdbfixture::WriteFile(path, samples::ThreeTables(Variant::Headerless));
    const int32_t h = TDBOpen(path.c_str());
    ASSERT_GE(h, 0);
    // PLAY's one free slot, index 5, takes the new record.
    EXPECT_EQ(TDBTableRecordAdd(h, "PLAY", 1), 5);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(TDBSave(h), 0);
    EXPECT_EQ(TDBDatabaseGetTableCount(h), 3);  // still open
    std::filesystem::create_directory(folder);
    EXPECT_EQ(TDBSave(h), 1);
    TDBClose(h);
    const int32_t again = TDBOpen(path.c_str());
    TDBTableProperties props{};
    ASSERT_EQ(TDBTableGetProperties(again, 1, &props), 1);
    EXPECT_EQ(props.RecordCount, 6);
    TDBClose(again);
}

}  // namespace
