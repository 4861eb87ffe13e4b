// The list of known opponents as the user writes it: which lines count, which fields are taken
// and how they are cleaned.
#include <gtest/gtest.h>

#include "matchsetup/opponent_list.h"
#include "platform/os/filesystem.h"
#include "tests/unit/support/temp_dir.h"

namespace {

using Fields = std::vector<std::string>;

// SplitFieldsUpper returns fields last first and drops empty ones. It splits at any one of the
// delimiter characters. When maxFields is below the count it keeps only the last fields, so
// "a,b,c,d" with 3 gives D, C, B. std::size_t(-1) serves as no limit.
TEST(SplitFieldsUpper, FieldsFromTheLastWithoutEmptyOnes) {
    const struct {
        const char* text;
        const char* delimiters;
        std::size_t maxFields;
        Fields fields;
    } cases[] = {
        {"a,b,,c", ",", std::size_t(-1), {"C", "B", "A"}},
        {"", ",", std::size_t(-1), {}},
        {",,,", ",", std::size_t(-1), {}},
        {"abc", ",", std::size_t(-1), {"ABC"}},
        {",x,", ",", std::size_t(-1), {"X"}},
        {"a;b,c", ";,", std::size_t(-1), {"C", "B", "A"}},
        {"a,b,c,d", ",", 3, {"D", "C", "B"}},
        // Only a to z change: digits, blanks and bytes above 127 stay.
        {" mixed Case 1\xe9", ",", std::size_t(-1), {" MIXED CASE 1\xe9"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitFieldsUpper(c.text, c.delimiters, c.maxFields), c.fields) << c.text;
    }
}

// A line's last three non-empty fields become team, address and nick, so an extra field in front
// is ignored. Address and team are trimmed of blanks and tabs, while the nick is not, and all
// three are uppercased.
TEST(OpponentList, LinesGiveNickAddressAndTeam) {
    const struct {
        const char* line;
        const char* nick;
        const char* address;
        const char* team;
    } cases[] = {
        {"player1 , 10.0.0.7, det", "PLAYER1 ", "10.0.0.7", "DET"},  // the nick keeps its blank
        {"x,player2,10.0.0.8,TOR", "PLAYER2", "10.0.0.8", "TOR"},
        {"player3,,10.0.0.9,NYR", "PLAYER3", "10.0.0.9", "NYR"},
        {"  ace ,\t10.1.1.1 \t, nyr ,", "  ACE ", "10.1.1.1", "NYR"},
        {"p, ,det", "P", "", "DET"},  // a field of blanks counts, and is left empty
    };
    for (const auto& c : cases) {
        const TOpponentList list = ParseOpponentList(c.line);
        ASSERT_EQ(list.size(), 1u) << c.line;
        EXPECT_EQ(list[0].Nick, c.nick) << c.line;
        EXPECT_EQ(list[0].Address, c.address) << c.line;
        EXPECT_EQ(list[0].Team, c.team) << c.line;
    }
}

// Lines may end in CR LF, LF or a lone CR. A line with fewer than three fields, such as
// "two,fields", or with none at all adds no entry, so the valid lines still take positions 0, 1
// and 2.
TEST(OpponentList, SkippedLinesTakeNoPositionWhateverTheLineEnds) {
    const TOpponentList list = ParseOpponentList(
        "a,1.1.1.1,det\r\n"
        "two,fields\n"
        "\n"
        ",,,\r"
        "b,2.2.2.2,tor\r"
        "\r\n"
        "c,3.3.3.3,nyr");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Nick, "A");
    EXPECT_EQ(list[1].Nick, "B");
    EXPECT_EQ(list[1].Address, "2.2.2.2");
    EXPECT_EQ(list[2].Team, "NYR");
    EXPECT_TRUE(ParseOpponentList("").empty());
}

TEST(OpponentList, FieldsAreCutTo128Characters) {
    const std::string longNick(200, 'n');
    // Two leading blanks plus 130 digits: only because trimming comes before the cut do all 128
    // kept characters come out as digits.
    const std::string longAddress = "  " + std::string(130, '1');
    const TOpponentList list =
        ParseOpponentList(longNick + "," + longAddress + "," + std::string(129, 't'));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Nick, std::string(128, 'N'));
    EXPECT_EQ(list[0].Address, std::string(128, '1'));  // trimmed first, then cut
    EXPECT_EQ(list[0].Team, std::string(128, 'T'));
}

TEST(OpponentList, FileMissingOrTooLargeGivesNoOpponent) {
    TempDir dir;
    EXPECT_TRUE(ReadOpponentList(dir / "IP.cfg").empty());
    ASSERT_TRUE(WriteWholeFile(dir / "IP.cfg", "ace,10.0.0.7,det\r\n"));
    EXPECT_EQ(ReadOpponentList(dir / "IP.cfg").size(), 1u);
    std::string huge = "ace,10.0.0.7,det\r\n";
    // The file grows past kMaxOpponentFileBytes by one byte, and the whole list is then empty even
    // though its first line alone is valid.
    huge.resize(kMaxOpponentFileBytes + 1, ' ');
    ASSERT_TRUE(WriteWholeFile(dir / "IP.cfg", huge));
    EXPECT_TRUE(ReadOpponentList(dir / "IP.cfg").empty());
}

}  // namespace
