// A log from the opponent is outside input: every prefix of a log and single changed fields
// each end in a clear outcome.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "gamelog/game_log_bounds.h"
#include "gamelog/game_log_decoder.h"
#include "tests/fixtures/game_log_fixture.h"

namespace {

// Builds a sample log and the shift its assembler applied, so the helpers can overwrite single
// body bytes and header dates in place before the file goes to DecodeGameLog.
class GameLogDecoder : public ::testing::Test {
  protected:
    GameLogContent log = MakeSampleLog(6, 40);
    std::string file = AssembleGameLog(log);
    // Computed from the two stored dates the way the assembler does it; PutBodyByte adds it so
    // that a changed byte decodes to the intended plain value.
    unsigned shift = ByteShift(log.SavedTime, log.EndTime);

    // Body byte n is stored as a 16-bit little-endian word at file offset 20 + 2n; for example,
    // body byte 65 sits at offsets 150 and 151.
    void PutBodyByte(size_t bodyOffset, unsigned char plain) {
        const unsigned word = plain + shift;
        file[20 + 2 * bodyOffset] = char(word & 0xFF);
        file[21 + 2 * bodyOffset] = char(word >> 8);
    }
    // Each size field is four body bytes, low byte first, starting at body byte 1345 (file offset
    // 2710). A negative size is written as its two's-complement bits.
    void PutSectionSize(size_t section, std::int32_t size) {
        for (size_t i = 0; i < 4; ++i) {
            PutBodyByte(1345 + 4 * section + i, (std::uint32_t(size) >> (8 * i)) & 0xFF);
        }
    }
    // Overwrites the eight raw bytes of a header date, at offset 4 or 12, with no shift applied.
    void PutDate(size_t offset, double date) { std::memcpy(&file[offset], &date, 8); }
    // A stored section lacks its last byte. On an empty section, size() - 1 wraps to the largest
    // size_t and substr returns the empty string.
    std::string Stored(size_t section) const {
        return log.Sections[section].substr(0, log.Sections[section].size() - 1);
    }
};

// Walks every prefix from 0 bytes to the whole file, so cuts through the header, between words and
// through the middle of a word are all covered.
TEST_F(GameLogDecoder, EveryPrefixEndsInAClearOutcome) {
    for (size_t length = 0; length <= file.size(); ++length) {
        DecodedGameLog back;
        const LogDecodeOutcome outcome =
            DecodeGameLog(std::string_view(file).substr(0, length), back);
        // 2782 is the fixed part: 20 header bytes plus 1381 body bytes doubled into words. Those
        // are 65 for the user name, 256 for each of five more texts and 36 for nine size fields.
        if (length < 2782) {
            ASSERT_EQ(outcome, LogDecodeOutcome::TooShort) << length;
        } else if (length % 2 == 1) {
            ASSERT_EQ(outcome, LogDecodeOutcome::OddLength) << length;
        } else {
            ASSERT_EQ(outcome, LogDecodeOutcome::Decoded) << length;
            size_t total = 0;
            for (const std::string& s : back.Sections)
                total += s.size();
            // Each full word past the fixed part is one decoded byte; a 2800-byte prefix, for
            // example, gives 9 bytes spread over the sections.
            ASSERT_EQ(total, (length - 2782) / 2) << length;
            // Only the whole file holds every section its size fields announce.
            ASSERT_EQ(back.CutShort, length < file.size()) << length;
        }
    }
}

// Each case overwrites one size field, decodes, and checks how sections 0 and 1 come out. It then
// restores the file from saved, so the next case starts from the sample.
TEST_F(GameLogDecoder, SizeFieldsAreNotTrusted) {
    const size_t rosterStored = Stored(kRosterSection).size();
    const size_t playerStored = Stored(kPlayerStatSection).size();
    const struct {
        const char* what;
        size_t section;
        std::int32_t size;
        // What section 0 and section 1 read back as, in stored bytes of the sample.
        size_t firstLength, secondLength;
        bool laterSectionsEmpty;
    } cases[] = {
        {"huge size", 0, std::numeric_limits<std::int32_t>::max(), (file.size() - 2782) / 2, 0,
         true},
        // Section 0 takes no word: section 1 begins at the first, with its own length.
        {"negative size counts as 0", 0, -100, 0, playerStored, false},
        {"size of one byte", 0, 2, 0, playerStored, false},
        // An odd size moves the next start by one byte: its first word still belongs to the
        // section before.
        {"odd size", 0, std::int32_t(2 * log.Sections[0].size() + 1), rosterStored + 1,
         playerStored, false},
        {"smallest size", 0, std::numeric_limits<std::int32_t>::min(), 0, playerStored, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string saved = file;
        PutSectionSize(c.section, c.size);
        DecodedGameLog back;
        // Whatever the size field says, the decode still succeeds; only the split between sections
        // changes.
        ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
        EXPECT_EQ(back.Sections[0].size(), c.firstLength);
        if (!c.laterSectionsEmpty) {
            EXPECT_EQ(back.Sections[1].size(), c.secondLength);
        }
        // Runs only for the huge case: section 0 took the whole body, so every later section is
        // empty.
        for (size_t i = 1; c.laterSectionsEmpty && i < kLogSectionCount; ++i) {
            EXPECT_EQ(back.Sections[i], "") << i;
        }
        file = saved;
    }
}

TEST_F(GameLogDecoder, AStartPastTheEndGivesAnEmptySectionAndTheLastRunsToTheEnd) {
    // The settings dump's size lies far past the file, so the next start falls beyond the end and
    // the settings dump takes every remaining byte.
    PutSectionSize(kSettingsDumpSection, 1 << 30);
    DecodedGameLog back;
    ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
    EXPECT_EQ(back.Sections[kSettingsDumpSection],
              Stored(kSettingsDumpSection) + Stored(kRulesHistorySection));
    EXPECT_EQ(back.Sections[kRulesHistorySection], "");

    // A size reaching past the end marks the log cut short, even though every stored byte was
    // decoded.
    EXPECT_TRUE(back.CutShort);

    // The last section's own size places nothing: a smaller one still reads to the end, and
    // only a larger one than the file holds marks it cut short.
    file = AssembleGameLog(log);
    // Size fields hold twice the byte count, so 4 announces two bytes, fewer than this section
    // holds.
    PutSectionSize(kRulesHistorySection, 4);
    ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
    EXPECT_EQ(back.Sections[kRulesHistorySection], Stored(kRulesHistorySection));
    EXPECT_FALSE(back.CutShort);
    // This is one byte more than the section's whole length in the same doubled count, more than
    // the file stores.
    PutSectionSize(kRulesHistorySection,
                   std::int32_t(2 * log.Sections[kRulesHistorySection].size() + 2));
    ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
    EXPECT_EQ(back.Sections[kRulesHistorySection], Stored(kRulesHistorySection));
    EXPECT_TRUE(back.CutShort);
}

TEST_F(GameLogDecoder, ALengthByteBeyondItsCapacityIsTakenAsTheCapacity) {
    // Body byte 0 is the user name's length byte. Body byte 65 follows the name's 64 character
    // bytes and is the home abbreviation's length byte.
    PutBodyByte(0, 200);   // user name, capacity 64
    PutBodyByte(65, 255);  // home abbreviation, capacity 255
    DecodedGameLog back;
    ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
    ASSERT_EQ(back.Header.UserName.size(), 64u);
    EXPECT_EQ(back.Header.UserName.substr(0, 6), "Player");
    // The six characters of "Player" are followed by 58 padding bytes, which decode to zero.
    EXPECT_EQ(back.Header.UserName.substr(6), std::string(58, '\0'));
    EXPECT_EQ(back.Header.HomeAbbr.size(), 255u);
}

// Offset 4 holds the saved time and offset 12 the end time. kEarliestLogDate is accepted and
// kLatestLogDate is refused; NaN, the infinities and far values are refused as well, while an end
// time of 0.0 passes.
TEST_F(GameLogDecoder, DatesOutsideTheBoundsAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        size_t offset;
        double date;
        LogDecodeOutcome outcome;
    } cases[] = {
        {4, nan, LogDecodeOutcome::BadDate},
        {12, nan, LogDecodeOutcome::BadDate},
        {4, inf, LogDecodeOutcome::BadDate},
        {12, -inf, LogDecodeOutcome::BadDate},
        {4, 1e300, LogDecodeOutcome::BadDate},
        {12, -1e300, LogDecodeOutcome::BadDate},
        {4, kLatestLogDate, LogDecodeOutcome::BadDate},
        {4, kEarliestLogDate - 1, LogDecodeOutcome::BadDate},
        {12, 0.0, LogDecodeOutcome::Decoded},
        {4, kEarliestLogDate, LogDecodeOutcome::Decoded},
        {12, kLatestLogDate - 0.5, LogDecodeOutcome::Decoded},
    };
    for (const auto& c : cases) {
        const std::string saved = file;
        PutDate(c.offset, c.date);
        DecodedGameLog back;
        // A sentinel that shows a refused file leaves the output as it was.
        back.Header.UserName = "untouched";
        EXPECT_EQ(DecodeGameLog(file, back), c.outcome) << c.offset << " " << c.date;
        if (c.outcome != LogDecodeOutcome::Decoded) {
            EXPECT_EQ(back.Header.UserName, "untouched");
        }
        file = saved;
    }
}

TEST_F(GameLogDecoder, AFileBeyondTheLengthBoundIsRefused) {
    // Pads with zero bytes to two past the bound, which keeps the length even.
    file.resize(kMaxLogFileBytes + 2, '\0');
    DecodedGameLog back;
    EXPECT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::TooLong);
}

TEST(GameLogVersionTag, IsTheFirstFourBytesAsStored) {
    // The literal becomes a std::string at its first zero byte, so only two bytes reach the call
    // and no tag can be read.
    EXPECT_EQ(LogVersionTagOf("\x3D\x08\x00"), std::nullopt);
    // The four bytes are read as a little-endian signed 32-bit value: 0x083D is 2109, and all FF
    // bytes give -1.
    EXPECT_EQ(LogVersionTagOf(std::string("\x3D\x08\x00\x00", 4)), 2109);
    EXPECT_EQ(LogVersionTagOf(std::string("\xFF\xFF\xFF\xFF", 4)), -1);
}

}  // namespace
