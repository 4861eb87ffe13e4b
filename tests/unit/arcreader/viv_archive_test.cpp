// The directory and extraction checks, against archives packed by the tests' own writer and
// then damaged one field at a time.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "arcreader/viv_archive.h"
#include "tests/fixtures/viv_fixture.h"

namespace {

using vivfixture::File;
using vivfixture::Packed;
using vivfixture::PutBigEndian;

// Serves an in-memory archive to the reader. ReadAt checks offset against the size first and then
// count against what remains, so offset plus count is never formed and cannot wrap; with 10 bytes,
// offset 8 and count 3 fail because 3 exceeds the 2 left.
class MemoryInput : public viv::Input {
  public:
    explicit MemoryInput(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool ReadAt(std::uint64_t offset, void* out, std::size_t count) override {
        if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
        std::memcpy(out, bytes_.data() + offset, count);
        return true;
    }

  private:
    std::string bytes_;
};

// Collects whatever ExtractEntry writes; Write always succeeds, so any failure seen comes from the
// archive checks.
class MemorySink : public viv::Sink {
  public:
    bool Write(const void* bytes, std::size_t count) override {
        text.append(static_cast<const char*>(bytes), count);
        return true;
    }
    std::string text;
};

// The target sits third, behind a decoy whose name begins with it; its bytes include a zero, hence
// the explicit length 17, and the last entry has size zero.
std::vector<File> GameFiles() {
    return {{"nhl2009PC.tdb.bak", "decoy bytes"},
            {"fe\\teams.big", std::string(70000, 'x')},
            {"nhl2009PC.tdb", std::string("DB\0\x08 the database", 17)},
            {"empty.dat", ""}};
}

// Runs one extraction over a fresh input and sink and copies the sink's text to out even when the
// status is a failure, so callers can see exactly what was written.
viv::Status Extract(const std::string& archive, const std::string& name, std::string* out) {
    MemoryInput input(archive);
    MemorySink sink;
    const viv::Status status = viv::ExtractEntry(input, name, sink);
    if (out) *out = sink.text;
    return status;
}

TEST(VivArchive, ExtractsTheNamedEntryByExactName) {
    const Packed packed = vivfixture::Pack(GameFiles());
    std::string out;
    EXPECT_EQ(Extract(packed.bytes, "nhl2009PC.tdb", &out), viv::Status::Ok);
    EXPECT_EQ(out, std::string("DB\0\x08 the database", 17));
    EXPECT_EQ(Extract(packed.bytes, "fe\\teams.big", &out), viv::Status::Ok);
    EXPECT_EQ(out, std::string(70000, 'x'));  // more than one copy chunk
    EXPECT_EQ(Extract(packed.bytes, "empty.dat", &out), viv::Status::Ok);
    EXPECT_EQ(out, "");
    // Matching is exact: a different case, a missing extension, a missing folder part and the
    // empty name all give NotFound and write nothing.
    for (const char* missing : {"NHL2009PC.TDB", "nhl2009PC", "teams.big", ""}) {
        EXPECT_EQ(Extract(packed.bytes, missing, &out), viv::Status::NotFound) << missing;
        EXPECT_EQ(out, "");
    }
}

TEST(VivArchive, FirstOfTwoEntriesWithOneNameWins) {
    const Packed packed = vivfixture::Pack({{"a.tdb", "first"}, {"a.tdb", "second"}});
    std::string out;
    EXPECT_EQ(Extract(packed.bytes, "a.tdb", &out), viv::Status::Ok);
    EXPECT_EQ(out, "first");
}

// One way of corrupting a good archive, a label for failure messages, and the status it must
// produce.
struct Damage {
    const char* what;
    std::function<void(std::string&, const Packed&)> apply;
    viv::Status expected;
};

TEST(VivArchive, DamagedArchivesAreRefusedWithNothingWritten) {
    const Packed good = vivfixture::Pack(GameFiles());
    // Byte positions of the first and third directory entries; the cases below put an entry's
    // offset at +0, its size at +4 and its name at +8.
    const std::size_t e0 = good.directoryPos[0];
    const std::size_t e2 = good.directoryPos[2];
    const std::uint32_t size = std::uint32_t(good.bytes.size());
    const std::uint32_t header = std::uint32_t(good.headerLength);
    const Damage cases[] = {
        {"magic", [](std::string& b, const Packed&) { b[3] = '4'; }, viv::Status::NotAnArchive},
        {"lower-case magic", [](std::string& b, const Packed&) { b.replace(0, 4, "bigf"); },
         viv::Status::NotAnArchive},
        {"shorter than the fixed header", [](std::string& b, const Packed&) { b.resize(15); },
         viv::Status::Truncated},
        {"empty file", [](std::string& b, const Packed&) { b.clear(); }, viv::Status::Truncated},
        {"header past the end",
         [&](std::string& b, const Packed&) { PutBigEndian(b, 12, size + 1); },
         viv::Status::HeaderPastEnd},
        {"header length below the fixed header",
         [](std::string& b, const Packed&) { PutBigEndian(b, 12, 15); },
         viv::Status::HeaderPastEnd},
        {"header length 0xFFFFFFFF",
         [](std::string& b, const Packed&) { PutBigEndian(b, 12, 0xFFFFFFFFu); },
         viv::Status::HeaderPastEnd},
        {"cut inside the directory", [&](std::string& b, const Packed&) { b.resize(e2 + 3); },
         viv::Status::HeaderPastEnd},
        {"count 0xFFFFFFFF", [](std::string& b, const Packed&) { PutBigEndian(b, 8, 0xFFFFFFFFu); },
         viv::Status::CountTooLarge},
        {"one entry more than the directory holds",
         [](std::string& b, const Packed&) { PutBigEndian(b, 8, 5); }, viv::Status::CountTooLarge},
        {"offset + size past the end",
         [&](std::string& b, const Packed&) { PutBigEndian(b, e2 + 4, size); },
         viv::Status::EntryPastEnd},
        {"offset + size wrapping 32 bits",
         [&](std::string& b, const Packed&) {
             // Offset 0xFFFFFFF0 plus size 0x20 is 0x100000010; cut to 32 bits that is 0x10,
             // inside the file, yet EntryPastEnd is expected.
             PutBigEndian(b, e2, 0xFFFFFFF0u);
             PutBigEndian(b, e2 + 4, 0x20);
         },
         viv::Status::EntryPastEnd},
        {"size 0xFFFFFFFF",
         [&](std::string& b, const Packed&) { PutBigEndian(b, e0 + 4, 0xFFFFFFFFu); },
         viv::Status::EntryPastEnd},
        {"entry inside the header",
         [&](std::string& b, const Packed&) { PutBigEndian(b, e2, header - 1); },
         viv::Status::EntryInHeader},
        {"entry at offset 0", [&](std::string& b, const Packed&) { PutBigEndian(b, e0, 0); },
         viv::Status::EntryInHeader},
        {"empty name", [&](std::string& b, const Packed&) { b[e0 + 8] = '\0'; },
         viv::Status::BadName},
        {"name with no end",
         [&](std::string& b, const Packed&) {
             // The last name runs to the header's end.
             b[good.headerLength - 1] = 'z';
         },
         viv::Status::BadName},
    };
    // Each case damages its own copy of the good bytes; out starts as "unchanged" so the empty
    // result proves Extract replaced it with the sink's empty text.
    for (const Damage& c : cases) {
        std::string bytes = good.bytes;
        c.apply(bytes, good);
        std::string out = "unchanged";
        EXPECT_EQ(Extract(bytes, "nhl2009PC.tdb", &out), c.expected) << c.what;
        EXPECT_EQ(out, "") << c.what;
        std::vector<viv::Entry> entries;
        // ParseDirectory is also called directly whenever the fixed header is present, with the
        // span cut to both the file size and the original header length, and it must fail leaving
        // entries empty.
        if (bytes.size() >= viv::kFixedHeader) {
            const std::uint32_t length = std::min<std::uint32_t>(std::uint32_t(bytes.size()),
                                                                 std::uint32_t(good.headerLength));
            EXPECT_NE(
                viv::ParseDirectory({reinterpret_cast<const std::uint8_t*>(bytes.data()), length},
                                    bytes.size(), entries),
                viv::Status::Ok)
                << c.what;
            EXPECT_TRUE(entries.empty()) << c.what;
        }
    }
}

// 255 bytes is the longest name accepted; at 256 the whole archive is refused as BadName.
TEST(VivArchive, NamesUpTo255BytesAreTakenLongerOnesRefused) {
    const std::string longest(255, 'n');
    std::string out;
    EXPECT_EQ(Extract(vivfixture::Pack({{longest, "ok"}}).bytes, longest, &out), viv::Status::Ok);
    EXPECT_EQ(out, "ok");
    const std::string tooLong(256, 'n');
    EXPECT_EQ(Extract(vivfixture::Pack({{tooLong, "no"}}).bytes, tooLong, &out),
              viv::Status::BadName);
    EXPECT_EQ(out, "");
}

TEST(VivArchive, AnEmptyArchiveHasNoEntries) {
    std::string out;
    // An archive with no entries is well formed, so the lookup ends in NotFound, not a damage
    // status.
    EXPECT_EQ(Extract(vivfixture::Pack({}).bytes, "a", &out), viv::Status::NotFound);
}

TEST(VivArchive, EveryTruncatedPrefixFailsCleanly) {
    const std::string bytes = vivfixture::Pack(GameFiles()).bytes;
    // Every prefix length below 200 is tried, then every 997th; the full length is excluded, so
    // each case lacks some bytes and must fail with nothing written.
    for (std::size_t n = 0; n < bytes.size(); n += (n < 200 ? 1 : 997)) {
        std::string out;
        EXPECT_NE(Extract(bytes.substr(0, n), "nhl2009PC.tdb", &out), viv::Status::Ok) << n;
        EXPECT_EQ(out, "") << n;
    }
}

}  // namespace
