/*
 * Tests the byte-pattern search over a game image snapshot. A pattern is hex text in which pairs
 * that are not hex digits are wildcards; ParsePattern cuts it into literal runs and wildcard byte
 * counts, SearchChunks finds the first offset where the runs lie with those gaps, and FindPattern
 * fills a TPattern record with the address, the matched bytes and the X, Y and Z captures.
 * FindPatterns does the same for a list and must agree record by record with FindPattern. The
 * fixture rule (RuleSearch, WalksDisagree) gives the expected offsets, including that a failed
 * candidate's first run hides occurrences starting inside it.
 */
#include <gtest/gtest.h>

#include "gameaccess/chunk_scan.h"
#include "gameaccess/hex_conversions.h"
#include "gameaccess/pattern_search.h"
#include "tests/fixtures/pattern_rule.h"

namespace {

std::string Hex(const std::string& hex) {
    return HexToBytes(hex);
}

// 00 11 33 C0 66 81 3D 78 56 34 12 FF 00 0F 94 C0 C3
const std::string kPeriodCodeImage = Hex("001133C066813D78563412FF000F94C0C3");

// Wildcard sizes are in bytes, two characters each, so "XXXXXXXX" counts 4; text of odd length or
// no text gives no runs at all.
TEST(ParsePattern, CutsThePatternIntoRuns) {
    const struct {
        std::string text;
        ArrStr runs;
        ArrInt counts;
        ArrStr wildcards;
    } cases[] = {
        {"33C066813DXXXXXXXXFF000F94C0C3",
         {Hex("33C066813D"), Hex("FF000F94C0C3")},
         {4},
         {"XXXXXXXX"}},
        {"83F81E5674NN83F81F74MM0FB705XXXXXXXX",
         {Hex("83F81E5674"), Hex("83F81F74"), Hex("0FB705")},
         {1, 1, 4},
         {"NN", "MM", "XXXXXXXX"}},
        {"aBc3xx", {Hex("ABC3")}, {1}, {"xx"}},
        // A pair with one non-hex character is a wildcard; neighbouring ones join one run.
        {"011G2H02", {Hex("01"), Hex("02")}, {2}, {"1G2H"}},
        {"XXXX", {}, {2}, {"XXXX"}},
        {"", {}, {}, {}},
        {"33C", {}, {}, {}},
    };
    for (const auto& c : cases) {
        const ParsedPattern parsed = ParsePattern(c.text);
        EXPECT_EQ(parsed.literalRuns, c.runs) << c.text;
        EXPECT_EQ(parsed.wildcardCounts, c.counts) << c.text;
        EXPECT_EQ(parsed.wildcardTexts, c.wildcards) << c.text;
    }
}

// The run text is looked up in the pattern and the same character positions are taken from the
// matched text: in "11XXXXXX22XXXX" the first "XXXX" starts at character 2, so "AABB" is taken.
TEST(WildcardHex, TakesTheDigitsAtTheRunsFirstOccurrence) {
    const struct {
        std::string pattern;
        std::string matched;
        std::string run;
        std::string digits;
    } cases[] = {
        {"33C066813DXXXXXXXXFF", "33C066813D78563412FF", "XXXXXXXX", "78563412"},
        {"33C066813DXXXXXXXXFF", "33C066813D7856", "XXXXXXXX", "7856"},  // matched text ends
        {"33C066813DXXXXXXXXFF", "33C066813D", "XXXXXXXX", ""},
        {"33C0NN", "33C012", "XX", ""},  // run not in the pattern
        // The first occurrence counts, even inside an earlier, longer run.
        {"11XXXXXX22XXXX", "11AABBCC22DDEE", "XXXX", "AABB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WildcardHex(c.pattern, c.matched, c.run), c.digits) << c.pattern;
    }
}

TEST(SearchChunks, ListsItCannotUseFindNothing) {
    const std::string image = Hex("0102030405060708");
    // The result is the offset of the first run, and the counts are the gaps between runs: 0203 at
    // 1, two bytes skipped, then 06 at 5, giving 1.
    EXPECT_EQ(SearchChunks(image, {Hex("03")}, {}), 2);
    EXPECT_EQ(SearchChunks(image, {Hex("0203"), Hex("06")}, {2}), 1);
    EXPECT_EQ(SearchChunks(image, {}, {}), -1);
    // An empty run, a count list of the wrong length, a negative gap, a run past the end and an
    // empty image all give -1.
    EXPECT_EQ(SearchChunks(image, {Hex("02"), ""}, {1}), -1);
    EXPECT_EQ(SearchChunks(image, {Hex("02"), Hex("05")}, {}), -1);    // a count is missing
    EXPECT_EQ(SearchChunks(image, {Hex("02"), Hex("01")}, {-2}), -1);  // no going back
    EXPECT_EQ(SearchChunks(image, {Hex("07"), Hex("08")}, {1}), -1);   // second run past the end
    EXPECT_EQ(SearchChunks("", {Hex("01")}, {}), -1);
}

// One FindPattern call: the offset returned and every TPattern member it should set.
struct FindCase {
    const char* name;
    std::string image;
    std::string pattern;
    std::int32_t result;
    std::string founded;
    std::string x;
    std::string xBack;
    std::int32_t xAsAddr;
};

TEST(FindPattern, Cases) {
    const std::string saveNames = Hex("2E706C61000000002E73656100000000");
    // In the first case the capture reads 78 56 34 12 at offset 7: X keeps that order, XBack
    // reverses the bytes to 12345678, and XasAddr is their little-endian value 0x12345678. Offset
    // 0 is returned both for a match at the first byte and for patterns that cannot be searched,
    // while -1 means not found.
    const FindCase cases[] = {
        {"capture in the middle", kPeriodCodeImage, "33C066813DXXXXXXXXFF000F94C0C3", 2,
         "33C066813D78563412FF000F94C0C3", "78563412", "12345678", 0x12345678},
        {"one literal run and a trailing capture",
         Hex("0102") + saveNames + ".exh" + saveNames + "none",
         "2E706C61000000002E73656100000000XXXXXXXX", 2, BytesToHex(saveNames + ".exh"), "2E657868",
         "6878652E", 0x6878652E},
        {"first run at 10 and 40, the rest fits only at 40",
         std::string(10, '\0') + Hex("AB01") + std::string(28, '\0') + Hex("AB01EEEE02"),
         "AB01NNNN02", 40, "AB01EEEE02", "", "", 0},
        {"an occurrence inside a failed candidate's first run is not tried",
         std::string(10, '\0') + Hex("AAAAAAAAAA00BB"), "AAAAAAAANNBB", -1, "", "", "", 0},
        {"the same, with a later match that is tried",
         std::string(10, '\0') + Hex("AAAAAAAAAA00BB") + Hex("AAAAAAAA01BB"), "AAAAAAAANNBB", 17,
         "AAAAAAAA01BB", "", "", 0},
        {"a match at the first byte gives 0", kPeriodCodeImage, "0011XX", 0, "001133", "33", "33",
         0x33},
        {"odd length", kPeriodCodeImage, "33C", 0, "", "", "", 0},
        {"empty pattern", kPeriodCodeImage, "", 0, "", "", "", 0},
        {"only wildcards", kPeriodCodeImage, "XXXXXXXX", 0, "", "", "", 0},
        {"a wildcard first", kPeriodCodeImage, "NN1133", 0, "", "", "", 0},
        {"not present", kPeriodCodeImage, "33C066813DXXXXXXXXFF000F94C0C4", -1, "", "", "", 0},
        {"empty snapshot", "", "33C0XXXX", -1, "", "", "", 0},
        {"capture partly past the end", kPeriodCodeImage + Hex("AB"), "94C0C3XXXXXXXX", 14,
         "94C0C3AB", "AB", "AB", 0xAB},
        {"capture wholly past the end", kPeriodCodeImage, "94C0C3XXXXXXXX", 14, "94C0C3", "", "",
         0},
        {"lower case", kPeriodCodeImage, "33c066813dxxxxxxxxff000f94c0c3", 2,
         "33C066813D78563412FF000F94C0C3", "78563412", "12345678", 0x12345678},
    };
    // Addr must equal the return value, StrPattern the text as given, and StrFounded the matched
    // bytes in upper-case hex.
    for (const FindCase& c : cases) {
        TPattern record;
        EXPECT_EQ(FindPattern(c.image, c.pattern, record), c.result) << c.name;
        EXPECT_EQ(record.Addr, c.result) << c.name;
        EXPECT_EQ(record.StrPattern, c.pattern) << c.name;
        EXPECT_EQ(record.StrFounded, c.founded) << c.name;
        EXPECT_EQ(record.X, c.x) << c.name;
        EXPECT_EQ(record.XBack, c.xBack) << c.name;
        EXPECT_EQ(record.XasAddr, c.xAsAddr) << c.name;
    }
}

TEST(FindPattern, CaptureLettersAndAReusedRecord) {
    TPattern record;
    // Y and Z fill their own members.
    ASSERT_EQ(FindPattern(kPeriodCodeImage, "33C0YY81zz78XXXXXX", record), 2);
    EXPECT_EQ(record.Y, "66");
    EXPECT_EQ(record.YasAddr, 0x66);
    EXPECT_EQ(record.Z, "3D");
    EXPECT_EQ(record.ZBack, "3D");
    EXPECT_EQ(record.ZasAddr, 0x3D);
    EXPECT_EQ(record.X, "563412");
    EXPECT_EQ(record.XasAddr, 0x123456);

    // Two runs of one letter: the later one's values stand.
    ASSERT_EQ(FindPattern(kPeriodCodeImage, "33C0XXNN3DXXXX", record), 2);
    EXPECT_EQ(record.X, "7856");
    EXPECT_EQ(record.XBack, "5678");
    EXPECT_EQ(record.XasAddr, 0x5678);

    // Reused for a pattern with only an X run: the texts of Y and Z are emptied, their numbers
    // are not the search's to set.
    ASSERT_EQ(FindPattern(kPeriodCodeImage, "813DXXXXXXXXFF", record), 5);
    EXPECT_EQ(record.Y, "");
    EXPECT_EQ(record.ZBack, "");
    EXPECT_EQ(record.YasAddr, 0x66);

    // Not found: the numbers of the letters the pattern uses become 0.
    ASSERT_EQ(FindPattern(kPeriodCodeImage, "813DXXXXXXXXFE", record), -1);
    EXPECT_EQ(record.XasAddr, 0);
    EXPECT_EQ(record.X, "");
    EXPECT_EQ(record.YasAddr, 0x66);

    // Cannot be searched: Addr 0, the texts emptied, nothing else touched.
    record.XasAddr = 7;
    // The pattern has odd length, so only Addr and the texts change and the preset 7 must survive.
    ASSERT_EQ(FindPattern(kPeriodCodeImage, "813DXXXXXXXXF", record), 0);
    EXPECT_EQ(record.XasAddr, 7);
    EXPECT_EQ(record.StrPattern, "813DXXXXXXXXF");
}

// Every walk, alone and together, in blocks of every kind of size, must give the rule's answer.
TEST(PatternWalks, FollowTheCandidateRule) {
    // The seed is fixed so the 10000 random cases repeat; an empty result means every walk agreed.
    EXPECT_EQ(RandomWalksDisagree(20240917, 10000), "");
}

// Where the random cases are too rare to rely on.
TEST(PatternWalks, EdgeCases) {
    // Each RunsPattern holds its runs and the byte count after each; the last count follows the
    // last run and may reach past the image's end, as the "|" with 4 at the very end shows.
    const std::string ends = Hex("AB01") + std::string(60, '\x55') + Hex("C3C4") + "|";
    const struct {
        const char* name;
        std::string image;
        std::vector<RunsPattern> patterns;
        std::vector<std::int64_t> found;
    } cases[] = {
        // 0000 at 40 fails; the one at 41 would match but lies inside it.
        {"a first run that overlaps itself hides the occurrences inside a failed one",
         std::string(40, '\x11') + Hex("0000000201") + std::string(40, '\x11') + Hex("00000001"),
         {{{Hex("0000"), Hex("01")}, {1, 0}}, {{Hex("00"), Hex("01")}, {2, 0}}},
         {85, 41}},
        {"a first run like ABAB",
         std::string(70, '\x11') + Hex("ABABAB00EE") + std::string(30, '\x11') + Hex("ABAB00EE"),
         {{{Hex("ABAB"), Hex("EE")}, {1, 0}}, {{Hex("AB"), Hex("EE")}, {2, 0}}},
         {105, 71}},
        {"at the first byte and the last",
         ends,
         {{{Hex("AB01")}, {0}}, {{Hex("C3"), "|"}, {1, 0}}, {{"|"}, {4}}},
         {0, std::int64_t(ends.size() - 3), std::int64_t(ends.size() - 1)}},
        {"straddling 32- and 64-byte rounds",
         std::string(63, '\x11') + Hex("8A1D") + std::string(30, '\x11') + Hex("E8") + Hex("3B3C") +
             std::string(40, '\x11'),
         {{{Hex("8A1D")}, {0}}, {{Hex("1D")}, {0}}, {{Hex("E8"), Hex("3C")}, {1, 0}}},
         {63, 64, 95}},
    };
    // Each case is walked with one-byte blocks, sizes on both sides of 32 and 64, and kCacheBlock.
    const std::size_t kBlockSizes[] = {1, 31, 32, 33, 64, 65, kCacheBlock};
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.patterns.size(); ++i) {
            // In the first case the 0000 at 40 meets 02 where 01 should be, and the 0000 at 41
            // would match but starts inside it, so 85 is found; the one-byte run 00 finds 41.
            EXPECT_EQ(RuleSearch(c.image, c.patterns[i]), c.found[i]) << c.name << " " << i;
        }
        for (const std::size_t blockSize : kBlockSizes) {
            EXPECT_EQ(WalksDisagree({c.image, c.patterns}, blockSize), "") << c.name;
        }
    }
}

// More patterns than a set of pairs holds, most found early, so that their walks finish while
// the others go on, and one that cannot be searched.
TEST(FindPatterns, GivesFindPatternsRecords) {
    // Pattern i is C7 i E8 followed by a 2-byte capture; i below 15 is planted at 20 × i, and from
    // 15 on at 3000 − 5 × (i − 14), so 15 lands at 2995, 16 at 2990 and 19 at 2975, while 17 is
    // never planted.
    std::string image(3000, '\x11');
    std::vector<std::string> texts;
    for (int i = 0; i < 20; ++i) {
        const std::string bytes = Hex("C7") + char(i) + Hex("E8") + char(i) + char(i * 3);
        const std::size_t at = i < 15 ? std::size_t(20 * i) : std::size_t(3000 - 5 * (i - 14));
        if (i != 17) image.replace(at, bytes.size(), bytes);
        // The 16th captures past the image's end.
        texts.push_back(BytesToHex(bytes.substr(0, 3)) + (i == 15 ? "XXXXXXXX" : "XXXX"));
    }
    // Inserting the pattern with a leading wildcard at 5 shifts later indices by one: records[6]
    // is pattern 5 at 100, whose bytes 05 0F read as 0x0F05, and records[18] is the unplanted 17.
    texts.insert(texts.begin() + 5, "NN1133");
    std::vector<TPattern> records;
    FindPatterns(image, texts, records);
    ASSERT_EQ(records.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        TPattern record;
        FindPattern(image, texts[i], record);
        EXPECT_TRUE(SameRecord(records[i], record)) << texts[i];
    }
    EXPECT_EQ(records[5].Addr, 0);
    EXPECT_EQ(records[6].Addr, 100);
    EXPECT_EQ(records[6].XasAddr, 0x0F05);
    EXPECT_EQ(records[16].Addr, 2995);
    // Pattern 15 at 2995 asks for 4 bytes but only 0F 2D remain, since 15 × 3 = 45 = 0x2D.
    EXPECT_EQ(records[16].X, "0F2D");
    EXPECT_EQ(records[17].Addr, 2990);
    EXPECT_EQ(records[18].Addr, -1);
    EXPECT_EQ(records[20].Addr, 2975);
    EXPECT_EQ(records[20].X, "1339");

    // An empty list leaves the records empty too.
    FindPatterns(image, {}, records);
    EXPECT_TRUE(records.empty());
}

// In code a short first run can be everywhere; the walk then filters on a rarer pair.
TEST(SearchChunks, FiltersOnWhatIsRareInTheImage) {
    // The four dots are literal bytes filling the 4-byte gaps.
    const std::string pattern = Hex("881D") + "...." + Hex("C705") + "...." + Hex("6A105768");
    const std::optional<ChunkLayout> layout =
        ChunkLayout::Make({Hex("881D"), Hex("C705"), Hex("6A105768")}, {4, 4});
    ASSERT_TRUE(layout);
    std::string image;
    // The first two runs recur every 8 bytes, but the full pattern exists only where planted, 1000
    // bytes from the end.
    while (image.size() < 200000) {
        image += Hex("881D00000000C705");
    }
    const std::size_t planted = image.size() - 1000;
    image.replace(planted, pattern.size(), pattern);
    const ChunkLayout::Filter pair = RarestFilter(image, layout->pairs(), true);
    // Neither filter may pick a byte that begins the common runs; the byte filter must come from
    // the rare last run.
    EXPECT_NE(pair.first, 0x88);
    EXPECT_NE(pair.first, 0xC7);
    const ChunkLayout::Filter key = RarestFilter(image, layout->bytes(), false);
    EXPECT_TRUE(key.first == 0x6A || key.first == 0x10 || key.first == 0x57 || key.first == 0x68);
    EXPECT_EQ(SearchChunks(image, {Hex("881D"), Hex("C705"), Hex("6A105768")}, {4, 4}),
              std::int32_t(planted));
}

TEST(FindPattern, AgreesWithTheRuleOnRandomPatterns) {
    RandomPatterns random(7);
    for (int n = 0; n < 10000; ++n) {
        const PatternBatch batch = random.Make(1);
        const RunsPattern& pattern = batch.patterns[0];
        const std::string text = PatternText(pattern);
        // The capture starts at the first X, counted in bytes; with no X it is set to the
        // pattern's length, so nothing is captured.
        const std::size_t captureAt =
            text.find('X') == std::string::npos ? text.size() / 2 : text.find('X') / 2;
        const std::int64_t expected = RuleSearch(batch.image, pattern);
        TPattern record;
        FindPattern(batch.image, text, record);
        ASSERT_EQ(record.Addr, expected) << "case " << n;
        if (expected < 0) continue;
        const std::string matched = batch.image.substr(std::size_t(expected), text.size() / 2);
        EXPECT_EQ(record.StrFounded, BytesToHex(matched)) << "case " << n;
        const std::string captured =
            captureAt < matched.size()
                ? matched.substr(captureAt, std::size_t(pattern.counts.back()))
                : std::string();
        EXPECT_EQ(record.X, BytesToHex(captured)) << "case " << n;
        EXPECT_EQ(record.XasAddr, BytesToIntLE(captured)) << "case " << n;
    }
}

}  // namespace
