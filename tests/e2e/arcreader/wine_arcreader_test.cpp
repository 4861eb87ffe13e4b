// The real arcreader.dll: ExportFile found by name, an entry written over an older file, and a
// damaged archive that leaves the output as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include "arcreader/arcreader_api.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/viv_fixture.h"

namespace {

using ExportFileFunction = decltype(&ExportFile);

TEST(ArcReaderDll, ExportFileByNameReplacesTheOutputWhole) {
    HMODULE dll = LoadLibraryW(L"arcreader.dll");
    ASSERT_NE(dll, nullptr);
    auto exportFile = reinterpret_cast<ExportFileFunction>(
        reinterpret_cast<void*>(GetProcAddress(dll, "ExportFile")));
    ASSERT_NE(exportFile, nullptr);

    CreateDirectoryW(L"arcreader_run", nullptr);
    const std::string archive = "arcreader_run\\db.viv";
    const std::string output = "arcreader_run\\nhl2009PC.tdb";
    ASSERT_TRUE(vivfixture::WriteArchive(
        archive, {{"nhl2009PC.tdb.old", "decoy"}, {"nhl2009PC.tdb", std::string("DB\0\x08", 4)}}));
    ASSERT_TRUE(WriteWholeFile(output, "an older, longer copy"));
    EXPECT_EQ(exportFile(archive.c_str(), "nhl2009PC.tdb", output.c_str(), 1), 1);
    EXPECT_EQ(ReadWholeFile(output).value_or("(missing)"), std::string("DB\0\x08", 4));

    std::string damaged = ReadWholeFile(archive).value_or("");
    ASSERT_GT(damaged.size(), 16u);
    vivfixture::PutBigEndian(damaged, 8, 0xFFFFFFFFu);  // a count no header can hold
    ASSERT_TRUE(WriteWholeFile(archive, damaged));
    EXPECT_EQ(exportFile(archive.c_str(), "nhl2009PC.tdb", output.c_str(), 1), 0);
    EXPECT_EQ(ReadWholeFile(output).value_or("(missing)"), std::string("DB\0\x08", 4));
    EXPECT_EQ(ListFileNames("arcreader_run").size(), 2u);  // no temporary file stays

    DeleteFileW(L"arcreader_run\\db.viv");
    DeleteFileW(L"arcreader_run\\nhl2009PC.tdb");
    RemoveDirectoryW(L"arcreader_run");
    FreeLibrary(dll);
}

}  // namespace
