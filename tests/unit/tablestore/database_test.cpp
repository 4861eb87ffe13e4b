// Loading and saving whole databases of both variants, and damaged files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tablestore/tdb_bits.h"
#include "tablestore/tdb_database.h"
#include "tablestore/tdb_error.h"
#include "tests/unit/support/temp_dir.h"
#include "tests/unit/tablestore/sample_databases.h"

namespace {

using tdbfixture::Crc32Mpeg2;
using tdbfixture::Variant;

// UpdateChecksums runs first, so the returned image carries recomputed sizes and checksums; the
// tests compare these bytes with known-good images and reopen them.
std::vector<uint8_t> Saved(TtdbDatabase& db) {
    db.UpdateChecksums();
    return db.Data();
}

// Names match exactly: the lowercase "team" in the listing test finds no table and yields nullptr.
TtdbTable* Table(const TtdbDatabase& db, const char* name) {
    return db.TableByName(*TdbName::FromText(name));
}

// Every TEST_P here runs once for the Db variant and once for the headerless one, with each run
// named by samples::VariantName.
class BothVariants : public ::testing::TestWithParam<Variant> {};
INSTANTIATE_TEST_SUITE_P(Tdb, BothVariants, ::testing::Values(Variant::Db, Variant::Headerless),
                         samples::VariantName);

// With no edits, Save must reproduce the file byte for byte, so loading keeps everything and the
// recomputed checksums equal the stored ones.
TEST_P(BothVariants, UnchangedFileSavesByteForByte) {
    TempDir dir;
    const std::string path = dir / "db.tdb";
    const auto original = samples::Bytes(samples::ThreeTables(GetParam()));
    samples::WriteFile(path, original);
    TtdbDatabase db(path);
    // Only the Db variant reports the Db format.
    EXPECT_EQ(db.IsDBFormat(), GetParam() == Variant::Db);
    ASSERT_EQ(db.TableCount(), 3);
    db.Save();
    const std::string written = samples::ReadFile(path);
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), original);
}

TEST_P(BothVariants, ListsTablesAndFieldsAsDefined) {
    TtdbDatabase db("x", samples::Bytes(samples::ThreeTables(GetParam())));
    TtdbTable* team = db.TableByIndex(0);
    EXPECT_EQ(team->Name().Text(), "TEAM");
    EXPECT_EQ(team->FieldCount(), 7);
    EXPECT_EQ(team->RecordCount(), 3);
    EXPECT_EQ(team->DeletedCount(), 1);
    // FirstDeleted names slot 1, the slot that AddRecord hands back first in the growth test.
    EXPECT_EQ(team->FirstDeleted(), 1);
    EXPECT_EQ(team->FieldByIndex(6)->FieldType(), 3);  // the type's high half is not the type
    EXPECT_EQ(Table(db, "PLAY")->IndexDefsSize(), 72u);
    // EMPT has no record area yet; its first AddRecord in the growth test allocates one.
    EXPECT_TRUE(Table(db, "EMPT")->Unallocated());
    // Indices out of range, such as 3 and -1, give nullptr rather than throwing.
    EXPECT_EQ(db.TableByIndex(3), nullptr);
    EXPECT_EQ(db.TableByIndex(-1), nullptr);
    EXPECT_EQ(Table(db, "team"), nullptr);
}

TEST_P(BothVariants, GrownTablesMoveTheLaterOnesAndReadBackTheSame) {
    TempDir dir;
    const std::string path = dir / "db.tdb";
    samples::WriteFile(path, samples::Bytes(samples::ThreeTables(GetParam())));
    {
        // AddRecord fills the deleted slot first, then a free slot below capacity, then grows the
        // table. Growing TEAM and allocating EMPT shift the blocks after them, and the reopened
        // file must find every table where its directory now points.
        TtdbDatabase db(path);
        TtdbTable* team = Table(db, "TEAM");
        EXPECT_EQ(team->AddRecord(true), 1);  // the deleted record's slot
        // The new record is all zeros: "Leafs" and its deleted flag are gone.
        EXPECT_EQ(team->ReadRecord(1), std::vector<uint8_t>(20, 0));
        EXPECT_EQ(team->AddRecord(true), 3);  // a free slot
        EXPECT_EQ(team->AddRecord(true), 4);  // grows by one slot
        EXPECT_EQ(team->Capacity(), 5);
        team->SetCurrentRecord(4);
        team->FieldByName(*TdbName::FromText("NAME"))->SetAsString("Wings");
        EXPECT_EQ(Table(db, "EMPT")->AddRecord(true), 0);  // allocates 10 slots
        EXPECT_EQ(Table(db, "EMPT")->Capacity(), 10);
        // Saved inside its own scope, so this database is gone before the same path is reopened.
        db.Save();
    }
    TtdbDatabase again(path);
    ASSERT_EQ(again.TableCount(), 3);
    TtdbTable* team = Table(again, "TEAM");
    // Worked count: there are 3 records at first. Reusing slot 1 leaves the count unchanged, slot
    // 3 makes 4 and slot 4 makes 5.
    EXPECT_EQ(team->RecordCount(), 5);
    team->SetCurrentRecord(4);
    EXPECT_EQ(team->FieldByName(*TdbName::FromText("NAME"))->GetAsString(), "Wings");
    TtdbTable* play = Table(again, "PLAY");
    play->SetCurrentRecord(4);
    // PLAY lies after TEAM and moved when TEAM grew by one slot; record 4 still holds 104, so its
    // bytes moved intact.
    EXPECT_EQ(play->FieldByIndex(0)->GetAsInteger(), 104);
    // Its index definitions moved with it and keep their 72 bytes.
    EXPECT_EQ(play->IndexDefsSize(), 72u);
    EXPECT_FALSE(Table(again, "EMPT")->Unallocated());
    // After allocation, EMPT's flags read 0x1 through both accessors.
    EXPECT_EQ(Table(again, "EMPT")->GetFlags(), 0x1u);
    EXPECT_EQ(Table(again, "EMPT")->Flags(), 0x1u);  // bits 5 and up cleared by growth
    EXPECT_EQ(Table(again, "EMPT")->RecordCount(), 1);
}

// DataSize at offset 8, the header CRC at 20 and the directory CRC after three 8-byte entries are
// all damaged; saving must rewrite each from the content and give the good image back.
TEST(DbFormat, SaveComputesEveryChecksumAndTheTrueSize) {
    auto bytes = samples::Bytes(samples::ThreeTables(Variant::Db));
    const auto good = bytes;
    WriteLE32(&bytes[8], 12345);  // a wrong DataSize
    for (size_t pos : {size_t(20), size_t(24 + 8 * 3)})
        bytes[pos] ^= 0xFF;  // header, dir CRC
    TtdbDatabase db("x", bytes);
    // Until the file is saved, DataSize reports the stored value, wrong or not.
    EXPECT_EQ(db.DataSize(), 12345u);
    EXPECT_EQ(Saved(db), good);
    // Checked against the independent computation too.
    EXPECT_EQ(ReadLE32(&good[20]), Crc32Mpeg2(good.data(), 20));
}

// With no tables there is a 24-byte header and an empty directory whose CRC follows at once at
// offset 24, 28 bytes in all. CRC-32/MPEG-2 over no bytes is its initial value, 0xFFFFFFFF.
TEST(DbFormat, EmptyDirectoryHasTheSeedAsItsCrc) {
    const auto bytes = samples::Bytes({});
    ASSERT_EQ(bytes.size(), 28u);
    TtdbDatabase db("x", bytes);
    EXPECT_EQ(db.TableCount(), 0);
    EXPECT_EQ(ReadLE32(&Saved(db)[24]), 0xFFFFFFFFu);
}

TEST(DbFormat, OtherVersionIsHeaderless) {
    // With 0x09 as the fourth byte, these bytes are not taken as the Db format and open as
    // headerless with no tables; with 0x08, as set below, IsDbFormatData accepts them.
    std::vector<uint8_t> bytes = {0x44, 0x42, 0x00, 0x09, 0, 0, 0, 0, 0, 0, 0, 0};
    TtdbDatabase db("x", bytes);
    EXPECT_FALSE(db.IsDBFormat());
    EXPECT_EQ(db.TableCount(), 0);
    bytes[3] = 0x08;
    EXPECT_TRUE(TtdbDatabase::IsDbFormatData(bytes));
}

TEST(Headerless, ShortFilesHaveNoTables) {
    // All-zero files of up to 19 bytes open as headerless with no tables and save unchanged.
    for (size_t size : {0u, 1u, 3u, 4u, 19u}) {
        const std::vector<uint8_t> bytes(size, 0);
        TtdbDatabase db("x", bytes);
        EXPECT_FALSE(db.IsDBFormat());
        EXPECT_EQ(db.TableCount(), 0);
        EXPECT_EQ(Saved(db), bytes);  // a 4-byte file's sum is 0; shorter ones stay as they are
    }
}

// A headerless file starts with a little-endian 32-bit sum of every later byte; zeroing that sum
// and saving must restore it.
TEST(Headerless, SumCoversEverythingAfterIt) {
    auto bytes = samples::Bytes(samples::ThreeTables(Variant::Headerless));
    const auto good = bytes;
    WriteLE32(bytes.data(), 0);
    TtdbDatabase db("x", bytes);
    EXPECT_EQ(Saved(db), good);
    EXPECT_EQ(ReadLE32(good.data()), tdbfixture::ByteSum(good.data() + 4, good.size() - 4));
}

TEST(Headerless, DirectoryWithoutTerminatorEndsWithTheData) {
    // Two entries and then the end: the table area would start past the data.
    std::vector<uint8_t> bytes(4 + 32, 0);
    // Entry names sit at 4 and 20, 16 bytes apart, and the data ends right after the second entry
    // with no terminating entry.
    bytes[4] = 'A';
    bytes[20] = 'B';
    TtdbDatabase db("x", bytes);
    // No table loads, and saving neither adds nor trims bytes: the size stays 36.
    EXPECT_EQ(db.TableCount(), 0);
    EXPECT_EQ(Saved(db).size(), bytes.size());
}

// A directory entry whose block starts past the data names no table; the file keeps the entry,
// and growth before or after it keeps it pointing past the data.
TEST_P(BothVariants, TableStartingPastTheDataIsDroppedAndStaysDropped) {
    auto def = samples::ThreeTables(GetParam());
    auto image = tdbfixture::Build(def);
    // Point PLAY (entry 1) past the end.
    const size_t entry = GetParam() == Variant::Db ? 24 + 8 + 4 : 4 + 16 + 8;
    // The file's own size used as an offset points just past its last byte.
    WriteLE32(&image.bytes[entry], uint32_t(image.bytes.size()));
    TempDir dir;
    const std::string path = dir / "db.tdb";
    samples::WriteFile(path, image.bytes);
    {
        TtdbDatabase db(path);
        EXPECT_EQ(db.TableCount(), 2);
        EXPECT_EQ(Table(db, "PLAY"), nullptr);
        // The remaining tables close ranks, so EMPT becomes index 1.
        EXPECT_EQ(db.TableByIndex(1)->Name().Text(), "EMPT");
        // Three adds take TEAM's deleted slot 1, free slot 3 and a new slot 4. With EMPT's
        // allocation the data shifts, yet the reopened file must still drop PLAY.
        for (int i = 0; i < 3; ++i)
            Table(db, "TEAM")->AddRecord(true);
        Table(db, "EMPT")->AddRecord(true);
        db.Save();
    }
    TtdbDatabase again(path);
    EXPECT_EQ(again.TableCount(), 2);
    EXPECT_EQ(Table(again, "PLAY"), nullptr);
    // 3 records plus slots 3 and 4 make 5.
    EXPECT_EQ(Table(again, "TEAM")->RecordCount(), 5);
    EXPECT_EQ(Table(again, "EMPT")->RecordCount(), 1);
}

TEST(DbFormat, DroppedEntryOffsetNeverWrapsIntoTheData) {
    auto def = samples::ThreeTables(Variant::Db);
    auto image = tdbfixture::Build(def);
    WriteLE32(&image.bytes[24 + 4], 0xFFFFFFF0u);  // TEAM, the first entry, far past the end
    TtdbDatabase db("x", image.bytes);
    ASSERT_EQ(db.TableCount(), 2);
    Table(db, "EMPT")->AddRecord(true);  // inserts 80 bytes after the dropped entry's place
    const auto saved = Saved(db);
    // 0xFFFFFFF0 plus the 80 inserted bytes is 0x100000040, which a 32-bit add would wrap to 0x40,
    // inside the data. The saved offset is 0xFFFFFFFF instead, so the entry still names no table
    // on reload.
    EXPECT_EQ(ReadLE32(&saved[24 + 4]), 0xFFFFFFFFu);
    TtdbDatabase again("x", saved);
    EXPECT_EQ(again.TableCount(), 2);
}

TEST(Tables, DeletedFlagOutsideTheRecordBecomesItsLastBit) {
    for (Variant v : {Variant::Db, Variant::Headerless}) {
        auto def = samples::ThreeTables(v);
        // Bit positions in a 32-bit record run from 0 to 31, so a deleted-flag position of 32 is
        // read as 31, and the saved file keeps 31.
        def.tables[1].deletedBitPos = 32;  // PLAY's records have 32 bits
        TtdbDatabase db("x", samples::Bytes(def));
        EXPECT_EQ(Table(db, "PLAY")->DeletedBitPos(), 31u);
        TtdbDatabase again("x", Saved(db));
        EXPECT_EQ(Table(again, "PLAY")->DeletedBitPos(), 31u);
    }
}

// Every field of every table read through the core, as the fuzz target does through the exports.
void ReadEverything(TtdbDatabase& db) {
    // Visits every slot below RecordCount, deleted ones included, and reads each field as hex and
    // as text. A TdbError from one field is swallowed so the sweep goes on, which leaves crashes
    // and sanitizer reports as the only failures.
    for (int t = 0; t < db.TableCount(); ++t) {
        TtdbTable* table = db.TableByIndex(t);
        for (uint32_t r = 0; r < table->RecordCount(); ++r) {
            table->SetCurrentRecord(r);
            for (int f = 0; f < table->FieldCount(); ++f) {
                try {
                    table->FieldByIndex(f)->GetAsBinary();
                    table->FieldByIndex(f)->GetAsString();
                } catch (const TdbError&) {
                }
            }
        }
    }
}

TEST_P(BothVariants, EveryTruncatedPrefixOpensOrIsRefusedCleanly) {
    const auto full = samples::Bytes(samples::ThreeTables(GetParam()));
    int opened = 0;
    // Tries every length from 0 to one byte short of the full file. Each prefix must either throw
    // TdbError from the constructor or survive reading every field and saving.
    for (size_t n = 0; n < full.size(); ++n) {
        // Exactly n bytes: a read past them shows under AddressSanitizer.
        std::vector<uint8_t> prefix(full.begin(), full.begin() + std::ptrdiff_t(n));
        try {
            TtdbDatabase db("x", std::move(prefix));
            ReadEverything(db);
            Saved(db);
            ++opened;
        } catch (const TdbError&) {
        }
    }
    EXPECT_GT(opened, 0);  // the short headerless ones, at least
}

struct Corruption {
    const char* what;
    Variant variant;
    // Edits the built image in place; Image also records each table's header position, which
    // serves as the base for the offsets.
    std::function<void(tdbfixture::Image&)> damage;
    int tables;  // tables listed after the open, or -1: the open is refused
};

TEST(DamagedFiles, EachCorruptionHasItsClearOutcome) {
    // Gives TEAM's header offset in the image, the base for the TEAM field edits below.
    const auto team = [](tdbfixture::Image& i) { return i.tables[0].headerPos; };
    // In the Db layout the table count is at 16 and directory entries are 8 bytes from 24 with the
    // offset at +4, so 24 + 20 is EMPT's offset. 52 is 24 + 3 × 8 + 4: header, directory and its
    // CRC. Counting from there, size − 52 is the case for a table at the very end, which is
    // refused. One byte more is past the end, and that table is dropped like the entry in the test
    // above.
    const Corruption cases[] = {
        {"huge table count", Variant::Db, [](auto& i) { WriteLE32(&i.bytes[16], 0x7FFFFFFF); }, -1},
        {"table count one too many", Variant::Db, [](auto& i) { WriteLE32(&i.bytes[16], 4); }, -1},
        {"header cut short", Variant::Db, [](auto& i) { i.bytes.resize(20); }, -1},
        {"record count over capacity", Variant::Db,
         [&](auto& i) { WriteLE16(&i.bytes[team(i) + 18], 5); }, -1},
        {"huge record size", Variant::Db,
         [&](auto& i) { WriteLE32(&i.bytes[team(i) + 4], 0x40000000); }, -1},
        {"huge field count", Variant::Db, [&](auto& i) { i.bytes[team(i) + 24] = 255; }, -1},
        {"index definitions past the end", Variant::Db,
         [](auto& i) { i.bytes[i.tables[2].headerPos + 25] = 200; }, -1},
        {"records in a table without a record area", Variant::Db,
         [](auto& i) { WriteLE16(&i.bytes[i.tables[2].headerPos + 18], 1); }, -1},
        {"overlapping tables", Variant::Db, [](auto& i) { WriteLE32(&i.bytes[24 + 12], 0); }, -1},
        {"tables out of order", Variant::Headerless,
         [](auto& i) {
             // PLAY and EMPT swapped in the directory.
             for (int k = 0; k < 16; ++k)
                 std::swap(i.bytes[4 + 16 + k], i.bytes[4 + 32 + k]);
         },
         -1},
        {"headerless record area past the end", Variant::Headerless,
         [](auto& i) { WriteLE16(&i.bytes[i.tables[1].headerPos + 16], 60000); }, -1},
        {"table at the very end", Variant::Db,
         [](auto& i) { WriteLE32(&i.bytes[24 + 20], uint32_t(i.bytes.size() - (28 + 24))); }, -1},
        {"table one byte past the end", Variant::Db,
         [](auto& i) { WriteLE32(&i.bytes[24 + 20], uint32_t(i.bytes.size() - (28 + 24) + 1)); },
         2},
        {"record size 0", Variant::Db,
         [](auto& i) { WriteLE32(&i.bytes[i.tables[2].headerPos + 4], 0); }, 3},
        {"unknown flag bits", Variant::Headerless,
         [](auto& i) { WriteLE32(&i.bytes[i.tables[0].headerPos + 4], 0xFFFFFFEF); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto image = tdbfixture::Build(samples::ThreeTables(c.variant));
        c.damage(image);
        // Stays null when the constructor throws, which is what the refused cases check.
        std::unique_ptr<TtdbDatabase> db;
        try {
            db = std::make_unique<TtdbDatabase>("x", image.bytes);
        } catch (const TdbError&) {
        }
        if (c.tables < 0) {
            EXPECT_EQ(db, nullptr);
            continue;
        }
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->TableCount(), c.tables);
        ReadEverything(*db);
        // Adding and purging may throw on a damaged table; only a crash fails here. The result
        // must still save and reopen with the same table count.
        for (int t = 0; t < db->TableCount(); ++t) {
            try {
                db->TableByIndex(t)->AddRecord(true);
                db->TableByIndex(t)->Purge();
            } catch (const TdbError&) {
            }
        }
        TtdbDatabase again("x", Saved(*db));
        EXPECT_EQ(again.TableCount(), c.tables);
    }
}

// EMPT's records are 1 MiB each, so its first allocation of 10 slots passes the size limit.
// AddRecord must throw and leave the data size and the unallocated state as they were.
TEST(DamagedFiles, GrowthStopsAtTheSizeLimit) {
    auto def = samples::ThreeTables(Variant::Db);
    def.tables[2].recordSize = 0x100000;  // 10 slots of 1 MiB each when allocated
    def.tables[2].capacity = 0xFFFF;
    TtdbDatabase db("x", samples::Bytes(def));
    const size_t before = db.Data().size();
    EXPECT_THROW(Table(db, "EMPT")->AddRecord(true), TdbError);
    EXPECT_EQ(db.Data().size(), before);
    EXPECT_TRUE(Table(db, "EMPT")->Unallocated());
}

TEST(Files, MissingOrUnreadableFileIsRefused) {
    TempDir dir;
    EXPECT_THROW(TtdbDatabase(dir / "missing.tdb"), TdbError);
    // A folder path is refused just as a missing file is.
    EXPECT_THROW(TtdbDatabase(dir.path()), TdbError);  // a folder
}

}  // namespace
