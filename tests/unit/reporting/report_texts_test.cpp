// The texts both live reports send, byte for byte: the IRC lines (colour codes, banner, game
// start, final score, quit) and the HTTP match identifier, address and HTML fragments.
#include <gtest/gtest.h>

#include "reporting/http_report_fragments.h"
#include "reporting/irc_report_lines.h"

namespace {

// A summary with its six titles and the given last row (one row below the titles).
GridModel Summary(std::vector<std::string> lastRow) {
    // Row 0 holds the titles and row 1 the values. Columns beyond the given row are left empty.
    GridModel grid;
    grid.SetColCount(6);
    grid.SetRowCount(2);
    const char* titles[] = {"Period", "Time", "Goal/Penalty", "Team", "Player Name", "Note"};
    for (int c = 0; c < 6; ++c) {
        grid.SetCells(c, 0, titles[c]);
        grid.SetCells(c, 1, c < int(lastRow.size()) ? lastRow[std::size_t(c)] : "");
    }
    return grid;
}

// The byte that starts a colour code in the IRC lines. The digits after it are part of the
// expected text.
const std::string C = "\x03";

TEST(IrcReportLines, EventLinesTakeTheirColourCodes) {
    // Fields are joined by three blanks, and empty cells keep their separators. For example, ENG
    // (3:1) followed by three empty cells ends in nine blanks. SHG gets no colour code at all.
    const struct {
        std::vector<std::string> row;
        std::string expected;
    } cases[] = {
        {{"1", "05:12", "PPG (1:0)", "DET", "Smith", "Jones"},
         C + "5   1   05:12   PPG (1:0)   DET   Smith   Jones"},
        {{"1", "05:12", "GOAL (2:1)", "DET", "Smith", ""},
         C + "4   1   05:12   GOAL (2:1)   DET   Smith   "},
        {{"3", "19:59", "ENG (3:1)"}, C + "13   3   19:59   ENG (3:1)         "},
        {{"2", "01:00", "PEN"}, C + "12   2   01:00   PEN         "},
        {{"2", "01:00", "SHG (1:1)"}, "   2   01:00   SHG (1:1)         "},
        // Two words: both codes, the later test's first.
        {{"1", "02:00", "GOAL", "DET", "PENNER"},
         C + "12" + C + "4   1   02:00   GOAL   DET   PENNER   "},
        // A row of blanks and control bytes sends nothing.
        {{}, ""},
        {{" ", "\t", "\x01"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IrcEventLine(Summary(c.row)), c.expected);
}

TEST(IrcReportLines, BannerGameStartEndAndQuit) {
    // 5 + 41 + 4 characters make a 50-character frame.
    const std::string frame = "<<<< " + std::string(41, '*') + " >>>";
    EXPECT_EQ(frame.size(), 50u);
    EXPECT_EQ(
        IrcBannerLines("NHL09"),
        (std::vector<std::string>{frame, C + "4<<<< ------ NHL09 PKW IRC Bot connected ------ >>>",
                                  "<<<< ------ NHL - Tools, Patches, Modes ------ >>>", frame}));
    // A name two characters longer takes one dash less on each side.
    EXPECT_EQ(IrcBannerLines("NHL2004")[1],
              C + "4<<<< ----- NHL2004 PKW IRC Bot connected ----- >>>");
    // With no game name the banner has three lines instead of four.
    EXPECT_EQ(IrcBannerLines("").size(), 3u);

    const GridModel summary = Summary({});
    const auto start09 = IrcGameStartLines("NHL09", "DET", "TOR", summary);
    ASSERT_EQ(start09.size(), 4u);
    // 2 code bytes + 17 + 15 + 18 make 52. NHL2004 below takes one star less on each side to keep
    // 52.
    EXPECT_EQ(start09[0],
              C + "9" + std::string(17, '*') + " NHL09 Game on " + std::string(18, '*'));
    EXPECT_EQ(start09[0].size(), 52u);
    EXPECT_EQ(start09[1], C + "5DET vs TOR");
    EXPECT_EQ(start09[2], "  Period  Time  Goal/Penalty  Team  Player Name  Note");
    EXPECT_EQ(start09[3], "1st Period started");
    const auto start04 = IrcGameStartLines("NHL2004", "DET", "TOR", GridModel());
    ASSERT_EQ(start04.size(), 3u);  // blank titles left out
    EXPECT_EQ(start04[0],
              C + "9" + std::string(16, '*') + " NHL2004 Game on " + std::string(17, '*'));
    EXPECT_EQ(start04[0].size(), 52u);
    // With no game name there is no header line; the teams come first.
    EXPECT_EQ(IrcGameStartLines("", "A", "B", GridModel()).front(), C + "5A vs B");

    EXPECT_EQ(FinalScoreText("DET", 3, "TOR", 2), "DET[3] - [2]TOR");
    const auto end = IrcMatchEndLines("DET[3] - [2]TOR");
    EXPECT_EQ(end[0], "Final score: DET[3] - [2]TOR");
    // 2 code bytes + 19 + 11 + 21 make 53.
    EXPECT_EQ(end[1], C + "9" + std::string(19, '*') + " Game over " + std::string(21, '*'));
    EXPECT_EQ(end[1].size(), 53u);

    EXPECT_EQ(IrcQuitText("NHL09"), "NHL09 PKW IRC connection closed.");
    EXPECT_EQ(IrcQuitText("NHL2004"), "NHL2004 PKW IRC connection closed.");
    // With no game name there is no quit text.
    EXPECT_EQ(IrcQuitText(""), "");
}

TEST(HttpReportTexts, MatchIdentifierAndAddress) {
    const struct {
        const char *user, *nick, *expected;
    } cases[] = {
        {"john smith", "guest", "[LiveDesk-john_smith]-DET_vs_TOR"},
        {"  ", "guest", "[LiveDesk-guest]-DET_vs_TOR"},
        {"john", "@ref1", "[LiveDesk-@ref1]-DET_vs_TOR"},
        {"john", "", "[LiveDesk-john]-DET_vs_TOR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpMatchIdentifier(c.user, c.nick, "DET", "TOR"), c.expected) << c.user;
    // Blank, &, = and the brackets are percent-encoded in both values. Hyphen and underscore stay
    // as they are.
    EXPECT_EQ(
        HttpReportAddress("http://site.test", "free ch&x=1", "[LiveDesk-john_smith]-DET_vs_TOR"),
        "http://site.test/files/reports/sethhtpreport.php?channel=free%20ch%26x%3D1"
        "&match=%5BLiveDesk-john_smith%5D-DET_vs_TOR");
}

TEST(HttpReportTexts, ReportHostMustBeAnHttpSite) {
    EXPECT_EQ(ReportHostProblem("http://reports.example"), "");
    EXPECT_EQ(ReportHostProblem("http://127.0.0.1:8080"), "");
    // Only plain http with a host and an optional port: no https, no missing scheme or host, no
    // blank, no path.
    for (const char* bad : {"", "https://reports.example", "reports.example", "http://",
                            "http://a b", "http://host/path", "ftp://x"}) {
        EXPECT_NE(ReportHostProblem(bad), "") << bad;
    }
}

TEST(HttpReportTexts, FragmentsByteForByte) {
    GridModel summary = Summary({"1", "05:12", "GOAL (1:0)", "DET", "Smith", "Unassisted"});
    // An empty title still gets its own cell in the header.
    summary.SetCells(5, 0, "");  // the title row keeps an empty column
    EXPECT_EQ(
        HttpHeaderFragment("17.12.26 06:05:09", "DET", "TOR", summary),
        "17.12.26 06:05:09<br><br>NHL Report Bot<br><br><font color=\"red\">NHL 09 Game "
        "on</font><br><br>DET vs TOR<br><table border=\"1\"><tr><td>Period</td><td>Time</"
        "td><td>Goal/Penalty</td><td>Team</td><td>Player Name</td><td></td></tr><tr><td><font "
        "color=\"red\">1st Period started</font></td></tr>");
    EXPECT_EQ(HttpPeriodFragment("OT started"),
              "<tr><td><font color=\"red\">OT started</font></td></tr>");
    EXPECT_EQ(HttpEventRow(summary),
              "<tr><td>1</td><td>05:12</td><td>GOAL (1:0)</td><td>DET</td><td>Smith</td>"
              "<td>Unassisted</td></tr>");
    // Blank leading cells are left out while later empty cells stay. <, >, & and the double quote
    // are escaped, the apostrophe is not.
    EXPECT_EQ(HttpEventRow(Summary({"", " ", "PEN", "", "<b>O'Neil & \"Co\"</b>"})),
              "<tr><td>PEN</td><td></td><td>&lt;b&gt;O'Neil &amp; &quot;Co&quot;&lt;/b&gt;</td>"
              "<td></td></tr>");
    // An empty row gives no fragment at all.
    EXPECT_EQ(HttpEventRow(Summary({})), "");
    EXPECT_EQ(
        HttpEndFragment("DET[3] - [2]TOR"),
        "</table><br>Final score: DET[3] - [2]TOR<br><br><font color=\"red\">Game over</font>");
    // Team names are escaped in the header too.
    EXPECT_NE(HttpHeaderFragment("t", "A<", "\"B", GridModel()).find("A&lt; vs &quot;B"),
              std::string::npos);
}

}  // namespace
