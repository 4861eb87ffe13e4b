// The game log's bytes as another copy of the program writes and reads them: the shift, the
// fixed offsets, the dropped last byte of each section and its size field.
#include <gtest/gtest.h>

#include <cmath>

#include "gamelog/game_log_decoder.h"
#include "gamelog/game_log_format.h"
#include "tests/fixtures/game_log_fixture.h"

namespace {

// Adds the time as a fraction of a day (hours, minutes, seconds and milliseconds over 86400
// seconds) to a fixed day count.
double At(int hour, int minute, int second, double ms = 0) {
    return 39879.0 + ((hour * 60.0 + minute) * 60.0 + second + ms / 1000.0) / 86400.0;
}

// Renders the bytes as upper-case hex pairs separated by single spaces, for comparison with golden
// strings.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char b : bytes) {
        if (!hex.empty()) hex += ' ';
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// The shift sums the minutes and seconds of both dates, each date first rounded to a whole
// millisecond; for example, 21:45:12 and 21:45:10 give 45 + 12 + 45 + 10 = 112.
TEST(GameLogFormat, ByteShiftTakesMinutesAndSecondsOfTheRoundedMilliseconds) {
    const struct {
        double saved, end;
        unsigned shift;
    } cases[] = {
        {At(21, 0, 0), 0.0, 0},                   // a full hour and no match: no shift
        {At(21, 45, 12), At(21, 45, 10), 45 + 12 + 45 + 10},
        {At(12, 34, 59, 999.6), 0.0, 35},         // rounds up to 12:35:00.000
        {At(12, 34, 59, 999.4), 0.0, 34 + 59},
        {At(23, 59, 59), At(0, 59, 59), 236},     // the largest shift
        // Before 1899 the day's millisecond is taken after the modulo: -0.5 days and 10:20
        // more back gives 00:10:20, not 11:49:40.
        {-(0.5 + 620.0 / 86400.0), 0.0, 10 + 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ByteShift(c.saved, c.end), c.shift) << c.saved << " " << c.end;
    }
}

// The four non-empty sections hold 5, 2, 1 and 3 bytes, so 4 + 1 + 0 + 2 bytes are stored.
GameLogContent Small(double saved, double end) {
    GameLogContent log;
    log.LogVersionTag = 2109;
    log.SavedTime = saved;
    log.EndTime = end;
    log.UserName = "Ann";
    log.HomeAbbr = "DET";
    log.AwayAbbr = "CHI";
    log.LogName = "a.log";
    log.GameExePath = "E";
    log.GameFolder = "F";
    log.Sections[0] = "1,2\r\n";
    log.Sections[5] = "AB";
    log.Sections[6] = "Z";  // one byte: stored as nothing
    log.Sections[8] = std::string("xy\xFF", 3);
    return log;
}

// A save at 21:00:00 with an end of 0.0 makes the shift 0, so each word's low byte is the plain
// byte and its high byte is zero.
TEST(GameLogFormat, GoldenBytesWithoutShift) {
    const std::string file = AssembleGameLog(Small(At(21, 0, 0), 0.0));
    ASSERT_EQ(file.size(), 2782u + 2 * (4 + 1 + 0 + 2));
    // The tag's four bytes come first, then the saved date's eight, then eight zero bytes for the
    // 0.0 end date.
    EXPECT_EQ(Hex(file.substr(0, 20)),
              "3D 08 00 00 00 00 00 00 FC 78 E3 40 00 00 00 00 00 00 00 00");
    // The user name reads as length 3, then "Ann", then the first padding word.
    EXPECT_EQ(Hex(file.substr(20, 10)), "03 00 41 00 6E 00 6E 00 00 00");
    // The offsets follow from the capacities: the user name takes 65 words (130 bytes) from offset
    // 20, so the home abbreviation starts at 150. Each later text takes 256 words, giving 662,
    // 1174, 1686 and 2198.
    EXPECT_EQ(Hex(file.substr(150, 8)), "03 00 44 00 45 00 54 00");
    EXPECT_EQ(Hex(file.substr(662, 8)), "03 00 43 00 48 00 49 00");
    EXPECT_EQ(Hex(file.substr(1174, 4)), "05 00 61 00");
    EXPECT_EQ(Hex(file.substr(1686, 4)), "01 00 45 00");
    EXPECT_EQ(Hex(file.substr(2198, 4)), "01 00 46 00");
    // Sizes count the whole section: 5, 0, 0, 0, 0, 2, 1, 0, 3 bytes.
    EXPECT_EQ(Hex(file.substr(2710, 72)),
              "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00 00 00 00 00 "
              "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 06 00 00 00 00 00 00 00");
    // Each size field holds twice the section's byte count, 0A for the 5-byte section. The body
    // holds "1,2\r" without "\n", "A" without "B", nothing for "Z" and "xy" without its 0xFF.
    EXPECT_EQ(Hex(file.substr(2782)), "31 00 2C 00 32 00 0D 00 41 00 78 00 79 00");
}

TEST(GameLogFormat, GoldenBytesWithTheLargestShift) {
    // The times 21:59:59 and 20:59:59 each add 59 + 59, for the largest shift of 236.
    const std::string file = AssembleGameLog(Small(At(21, 59, 59), At(20, 59, 59)));
    EXPECT_EQ(Hex(file.substr(4, 8)), "8D 0F 3D 55 FD 78 E3 40");
    EXPECT_EQ(Hex(file.substr(20, 4)), "EF 00 2D 01");  // 3 + 236, 'A' + 236
    EXPECT_EQ(Hex(file.substr(28, 2)), "EC 00");          // padding 0 + 236
    // Plain 0xFF becomes the largest word, 491, stored EB 01.
    GameLogContent log = Small(At(21, 59, 59), At(20, 59, 59));
    // With two bytes, one 0xFF is still stored after the last byte is dropped.
    log.Sections[8] = std::string("\xFF\xFF", 2);
    const std::string high = AssembleGameLog(log);
    EXPECT_EQ(Hex(high.substr(high.size() - 2)), "EB 01");
}

// Texts longer than their capacity are cut: 70 characters to 64 and 300 to 255.
TEST(GameLogFormat, ShortTextsAreCutAndPadded) {
    GameLogContent log = Small(At(21, 0, 0), 0.0);
    log.UserName = std::string(70, 'u');
    log.GameFolder = std::string(300, 'f');
    const std::string file = AssembleGameLog(log);
    EXPECT_EQ(Hex(file.substr(20, 2)), "40 00");  // 64
    // Offset 148 holds the 64th character, and the home abbreviation's length word follows at 150.
    EXPECT_EQ(Hex(file.substr(20 + 2 * 64, 4)), "75 00 03 00");  // full, then the next text
    // 2198 is the game folder's length word, and FF is its capacity of 255.
    EXPECT_EQ(Hex(file.substr(2198, 2)), "FF 00");
    DecodedGameLog back;
    ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
    EXPECT_EQ(back.Header.UserName, std::string(64, 'u'));
    EXPECT_EQ(back.Header.GameFolder, std::string(255, 'f'));
    EXPECT_EQ(back.Header.HomeAbbr, "DET");
}

// Each section is assembled without its last byte, so the file holds 2782 bytes plus two per
// stored byte, and each section decodes one byte short.
TEST(GameLogFormat, RoundTripGivesEverySectionOneByteShort) {
    const GameLogContent log = MakeSampleLog();
    const std::string file = AssembleGameLog(log);
    size_t stored = 0;
    // Empty sections add nothing, which keeps size() - 1 from wrapping to the largest size_t.
    for (const std::string& s : log.Sections) stored += s.empty() ? 0 : s.size() - 1;
    EXPECT_EQ(file.size(), 2782 + 2 * stored);

    DecodedGameLog back;
    ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
    const TLogHeader& h = back.Header;
    EXPECT_EQ(h.LogVersionTag, 2109);
    EXPECT_EQ(h.UserName, "Player");
    EXPECT_EQ(h.HomeAbbr, "DET");
    EXPECT_EQ(h.AwayAbbr, "CHI");
    EXPECT_EQ(h.LogName, log.LogName);
    EXPECT_EQ(h.GameExePath, log.GameExePath);
    EXPECT_EQ(h.GameFolder, log.GameFolder);
    EXPECT_EQ(h.SavedTime, log.SavedTime);
    EXPECT_EQ(h.EndTime, log.EndTime);
    for (size_t i = 0; i < kLogSectionCount; ++i) {
        // For an empty section, size() - 1 wraps and substr returns "", which matches what the
        // decoder gives.
        EXPECT_EQ(back.Sections[i], log.Sections[i].substr(0, log.Sections[i].size() - 1)) << i;
    }
    EXPECT_EQ(back.Sections[kRulesDumpSection].size(), 11u);
    EXPECT_EQ(back.Sections[kSettingsDumpSection].size(), 17u);
}

// A one-byte section stores nothing, as an empty one does, and the sections around it still decode
// at their own lengths.
TEST(GameLogFormat, EmptyAndOneByteSectionsStoreNothingAndTakeNoWord) {
    GameLogContent log = MakeSampleLog();
    log.Sections[kRosterDumpSection].clear();
    log.Sections[kSummarySection] = "x";
    log.Sections[kRulesHistorySection].clear();
    const std::string file = AssembleGameLog(log);
    DecodedGameLog back;
    ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
    EXPECT_EQ(back.Sections[kSummarySection], "");
    EXPECT_EQ(back.Sections[kRosterDumpSection], "");
    EXPECT_EQ(back.Sections[kRulesSection], log.Sections[kRulesSection].substr(
                                                0, log.Sections[kRulesSection].size() - 1));
    EXPECT_EQ(back.Sections[kRulesDumpSection].size(), 11u);
    EXPECT_EQ(back.Sections[kSettingsDumpSection].size(), 17u);
    EXPECT_EQ(back.Sections[kRulesHistorySection], "");
    // The file ends with the settings copy's stored data.
    EXPECT_EQ(file.size() % 2, 0u);
}

// With every section empty, the file is exactly the 2782-byte fixed part, and every section
// decodes empty.
TEST(GameLogFormat, AHeaderAndBodyAloneIsALogOfEmptySections) {
    GameLogContent log = Small(At(21, 0, 0), 0.0);
    log.Sections = {};
    const std::string file = AssembleGameLog(log);
    ASSERT_EQ(file.size(), 2782u);
    DecodedGameLog back;
    ASSERT_EQ(DecodeGameLog(file, back), LogDecodeOutcome::Decoded);
    for (const std::string& s : back.Sections) EXPECT_EQ(s, "");
}

TEST(GameLogFormat, TheSampleLogHasTheFingerprintTheWindowsBuildChecks) {
    // Ties the assembler's output for the sample to a fixed fingerprint held in the fixture.
    EXPECT_EQ(Fingerprint(AssembleGameLog(MakeSampleLog())), kSampleLogFingerprint);
}

}  // namespace
