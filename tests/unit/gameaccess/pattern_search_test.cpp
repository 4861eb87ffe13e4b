#include <gtest/gtest.h>

#include <random>

#include "gameaccess/chunk_scan.h"
#include "gameaccess/hex_conversions.h"
#include "gameaccess/pattern_search.h"

namespace {

std::string Hex(const std::string& hex) {
    return HexToBytes(hex);
}

// 00 11 33 C0 66 81 3D 78 56 34 12 FF 00 0F 94 C0 C3
const std::string kPeriodCodeImage = Hex("001133C066813D78563412FF000F94C0C3");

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
    EXPECT_EQ(SearchChunks(image, {Hex("03")}, {}), 2);
    EXPECT_EQ(SearchChunks(image, {Hex("0203"), Hex("06")}, {2}), 1);
    EXPECT_EQ(SearchChunks(image, {}, {}), -1);
    EXPECT_EQ(SearchChunks(image, {Hex("02"), ""}, {1}), -1);
    EXPECT_EQ(SearchChunks(image, {Hex("02"), Hex("05")}, {}), -1);    // a count is missing
    EXPECT_EQ(SearchChunks(image, {Hex("02"), Hex("01")}, {-2}), -1);  // no going back
    EXPECT_EQ(SearchChunks(image, {Hex("07"), Hex("08")}, {1}), -1);   // second run past the end
    EXPECT_EQ(SearchChunks("", {Hex("01")}, {}), -1);
}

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
    ASSERT_EQ(FindPattern(kPeriodCodeImage, "813DXXXXXXXXF", record), 0);
    EXPECT_EQ(record.XasAddr, 7);
    EXPECT_EQ(record.StrPattern, "813DXXXXXXXXF");
}

// The candidate rule written as plainly as it reads.
std::int64_t ReferenceSearch(const std::string& image, const ArrStr& runs, const ArrInt& counts) {
    std::vector<std::size_t> offsets;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) offset += std::size_t(counts[i - 1]);
        offsets.push_back(offset);
        offset += runs[i].size();
    }
    const std::size_t first = runs[0].size();
    std::size_t p = 0;
    while (p + first <= image.size()) {
        if (image.compare(p, first, runs[0]) != 0) {
            ++p;
            continue;
        }
        bool all = true;
        for (std::size_t j = 1; j < runs.size() && all; ++j) {
            const std::size_t at = p + offsets[j];
            all = at + runs[j].size() <= image.size() &&
                  image.compare(at, runs[j].size(), runs[j]) == 0;
        }
        if (all) return std::int64_t(p);
        p += first;
    }
    return -1;
}

// Random images over a few byte values, so that first runs overlap themselves and near
// misses are everywhere; patterns often planted at the start, at the very end or across a
// 16- or 64-byte boundary.
class RandomCases {
  public:
    explicit RandomCases(unsigned seed) : rng_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    char Byte(int alphabet) {
        static const char kValues[] = {'\x00', '\xAA', '\x88', '\x1D', '\xFF', '\x90'};
        return alphabet <= 6 ? kValues[Below(alphabet)] : char(Below(256));
    }

    struct Case {
        std::string image;
        ArrStr runs;
        ArrInt counts;  // after each run; the last is a trailing wildcard run (may be 0)
    };

    Case Make() {
        Case c;
        const int alphabet = std::initializer_list<int>{2, 3, 6, 256}.begin()[Below(4)];
        const int runCount = 1 + Below(4);
        for (int r = 0; r < runCount; ++r) {
            std::string run;
            const int length = 1 + Below(r == 0 ? 6 : 4);
            for (int i = 0; i < length; ++i)
                run += Byte(alphabet);
            c.runs.push_back(run);
            c.counts.push_back(1 + Below(5));
        }
        c.counts.back() = Below(6);
        // Mostly small images, where every vector boundary is near; some past the size from
        // which the walks sample the image to choose their filter.
        const int roll = Below(100);
        const int size = roll == 0   ? 70000 + Below(3000)
                         : roll < 12 ? 200 + Below(3000)
                                     : Below(200);
        for (int i = 0; i < size; ++i)
            c.image += Byte(alphabet);
        if (Below(2) == 0) Plant(c);
        return c;
    }

  private:
    void Plant(Case& c) {
        std::string bytes;
        for (std::size_t r = 0; r < c.runs.size(); ++r) {
            bytes += c.runs[r];
            if (r + 1 < c.runs.size()) bytes += std::string(std::size_t(c.counts[r]), '\x55');
        }
        if (bytes.size() > c.image.size()) return;
        const std::size_t last = c.image.size() - bytes.size();
        std::size_t at = 0;
        switch (Below(4)) {
            case 0:
                at = 0;
                break;
            case 1:
                at = last;
                break;
            case 2:
                at = std::min(last, std::size_t(64 * (1 + Below(3)) - 1 - Below(3)));
                break;
            default:
                at = std::size_t(Below(int(last) + 1));
                break;
        }
        c.image.replace(at, bytes.size(), bytes);
    }

    std::mt19937 rng_;
};

// Every walk with every filter it may choose must give the rule's answer.
TEST(SearchChunks, EveryWalkFollowsTheCandidateRule) {
    RandomCases random(20240917);
    for (int n = 0; n < 30000; ++n) {
        const RandomCases::Case c = random.Make();
        const std::int64_t expected = ReferenceSearch(c.image, c.runs, c.counts);
        const std::optional<ChunkLayout> layout = ChunkLayout::Make(c.runs, c.counts);
        ASSERT_TRUE(layout);
        for (const ChunkLayout::Filter& key : layout->bytes()) {
            ASSERT_EQ(ScanPortable(c.image, *layout, key), expected)
                << "case " << n << " key at " << key.offset << " image " << BytesToHex(c.image);
        }
#if defined(__SSE2__)
        for (const ChunkLayout::Filter& pair : layout->pairs()) {
            ASSERT_EQ(ScanSse2(c.image, *layout, pair), expected)
                << "case " << n << " pair at " << pair.offset << " image " << BytesToHex(c.image);
        }
#endif
        ASSERT_EQ(SearchChunks(c.image, c.runs, c.counts), expected) << "case " << n;
    }
}

// In code a short first run can be everywhere; the walk then filters on a rarer pair.
TEST(SearchChunks, FiltersOnWhatIsRareInTheImage) {
    const std::string pattern = Hex("881D") + "...." + Hex("C705") + "...." + Hex("6A105768");
    const std::optional<ChunkLayout> layout =
        ChunkLayout::Make({Hex("881D"), Hex("C705"), Hex("6A105768")}, {4, 4});
    ASSERT_TRUE(layout);
    std::string image;
    while (image.size() < 200000) {
        image += Hex("881D00000000C705");
    }
    const std::size_t planted = image.size() - 1000;
    image.replace(planted, pattern.size(), pattern);
    const ChunkLayout::Filter pair = RarestFilter(image, layout->pairs(), true);
    EXPECT_NE(pair.first, 0x88);
    EXPECT_NE(pair.first, 0xC7);
    const ChunkLayout::Filter key = RarestFilter(image, layout->bytes(), false);
    EXPECT_TRUE(key.first == 0x6A || key.first == 0x10 || key.first == 0x57 || key.first == 0x68);
    EXPECT_EQ(SearchChunks(image, {Hex("881D"), Hex("C705"), Hex("6A105768")}, {4, 4}),
              std::int32_t(planted));
}

TEST(FindPattern, AgreesWithTheRuleOnRandomPatterns) {
    RandomCases random(7);
    for (int n = 0; n < 10000; ++n) {
        const RandomCases::Case c = random.Make();
        // The same runs as pattern text: skipped gaps between runs, a captured trailing run.
        std::string text;
        std::size_t captureAt = 0;
        for (std::size_t r = 0; r < c.runs.size(); ++r) {
            text += BytesToHex(c.runs[r]);
            const bool trailing = r + 1 == c.runs.size();
            if (trailing) captureAt = text.size() / 2;
            text += std::string(2 * std::size_t(c.counts[r]), trailing ? 'X' : 'N');
        }
        const std::int64_t expected = ReferenceSearch(c.image, c.runs, c.counts);
        TPattern record;
        FindPattern(c.image, text, record);
        ASSERT_EQ(record.Addr, expected) << "case " << n;
        if (expected < 0) continue;
        const std::string matched = c.image.substr(std::size_t(expected), text.size() / 2);
        EXPECT_EQ(record.StrFounded, BytesToHex(matched)) << "case " << n;
        const std::string captured = captureAt < matched.size()
                                         ? matched.substr(captureAt, std::size_t(c.counts.back()))
                                         : std::string();
        EXPECT_EQ(record.X, BytesToHex(captured)) << "case " << n;
        EXPECT_EQ(record.XasAddr, BytesToIntLE(captured)) << "case " << n;
    }
}

}  // namespace
