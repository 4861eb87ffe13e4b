// The comparison of two logs, over logs given as their parts: header, tables and raw sections.
#include "gamelog/log_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/os/locale_texts.h"

namespace {

using namespace std::string_literals;

// Seventy asterisks, the line that separates the sections of the list.
const std::string kStars(70, '*');
const std::string kOk = "\xD0\x9E\xD0\x9A";  // Cyrillic O and KA

// A small table: titles in row 0, a row head in column 0.
GridModel Table(const std::vector<std::vector<std::string>>& rows) {
    // The row count comes from the number of rows and the column count from the first row; shorter
    // rows leave their trailing cells unset. An empty list gives no rows and one column.
    GridModel grid;
    grid.SetRowCount(int(rows.size()));
    grid.SetColCount(rows.empty() ? 1 : int(rows[0].size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.SetCells(int(c), int(r), rows[r][c]);
    return grid;
}

// One log of a match, with every part the checker reads.
struct LogParts {
    // The grids are owned here and log.tables points into them, so copying is deleted: a copy's
    // pointers would still point at the source's grids.
    std::array<GridModel, 5> tables;
    CheckedLog log;

    // Builds a log that matches the other side's in everything but the user and log names. The
    // path ends in LogName, so the name check passes, and the exe lies under GameFolder, so the
    // path check passes.
    explicit LogParts(const std::string& user) {
        tables[kRosterTable] = Table({{"Name", "Height, cm"}, {"Smith", "186.5"}});
        tables[kPlayersTable] = Table({{"Player", "G"}, {"Smith", "1"}});
        tables[kTeamsTable] = Table({{"Team", "Shots"}, {"DET", "30"}, {"CHI", "25"}});
        tables[kSummaryTable] = Table({{"Period", "Time"}, {"1", "05:10"}});
        tables[kRulesTable] = Table({{"Rule", "Penalties"}, {"", "On"}});
        for (int t = 0; t < 5; ++t)
            log.tables[t] = &tables[t];
        log.path = "C:\\Logs\\NHL09_" + user + "_DET-CHI_07_03_09__21_45_10.log";
        log.header.LogVersionTag = kLogVersionTag09;
        log.header.LogName = "NHL09_" + user + "_DET-CHI_07_03_09__21_45_10.log";
        log.header.GameExePath = "C:\\Games\\NHL 09\\nhl2009.exe";
        log.header.GameFolder = "C:\\Games\\NHL 09\\";
        log.header.UserName = user;
        log.header.HomeAbbr = "DET";
        log.header.AwayAbbr = "CHI";
        log.header.SavedTime = 39879.90625;  // 7 March 2009 21:45:00
        // One minute earlier, since 1/1440 of a day is a minute. The list prints SavedTime as
        // "created" (21:45:00) and EndTime as "saved" (21:44:00).
        log.header.EndTime = 39879.90625 - 1.0 / 1440;
        // Each section has its own length but is equal between the two sides.
        log.raw = {std::string(40, 'r'), std::string(11, 'u'), std::string(17, 's'),
                   std::string(59, 'h')};
    }
    LogParts(const LogParts&) = delete;
};

// No writer is passed, so a roster dump difference writes nothing here.
CheckResult Compare(const LogParts& own, const LogParts& opponent) {
    return CompareLogs(own.log, opponent.log, nullptr);
}

bool Has(const CheckResult& result, const std::string& line) {
    return std::find(result.lines.begin(), result.lines.end(), line) != result.lines.end();
}

// The list shows both headers, the record counts of four tables (the Rules table has no count
// line), each column of all five tables, the four dumps and the totals. "NO CHEATS!" closes a list
// with no warnings, errors or cheats.
TEST(LogComparison, TwoCleanLogsGiveTheFullListAndNoCheats) {
    const LogParts own("Alice"), opponent("Bob");
    const CheckResult result = Compare(own, opponent);
    const std::vector<std::string> expected = {
        kStars,
        "Log from user: Alice",
        "Log origname: NHL09_Alice_DET-CHI_07_03_09__21_45_10.log",
        "Name check: OK",
        "NHL Exe Name and Path check: OK",
        "Log was created: 2009-03-07 21:45:00",
        "Log was saved: 2009-03-07 21:44:00",
        kStars,
        "Log from user: Bob",
        "Log origname: NHL09_Bob_DET-CHI_07_03_09__21_45_10.log",
        "Name check: OK",
        "NHL Exe Name and Path check: OK",
        "Log was created: 2009-03-07 21:45:00",
        "Log was saved: 2009-03-07 21:44:00",
        kStars,
        "Check Record Count...",
        "Roster check record count : OK",
        "Players check record count : OK",
        "Teams check record count : OK",
        "Summary check record count : OK",
        kStars,
        "Checking Logs...",
        "Checking Roster...",
        "Name: " + kOk,
        "Height, cm: " + kOk,
        "Checking Players...",
        "Player: " + kOk,
        "G: " + kOk,
        "Checking Teams...",
        "Team: " + kOk,
        "Shots: " + kOk,
        "Checking Summary...",
        "Period: " + kOk,
        "Time: " + kOk,
        "Checking Rules...",
        "Rule: " + kOk,
        "Penalties: " + kOk,
        kStars,
        "Checking Dumped Roster...",
        "Dumped Roster: " + kOk,
        kStars,
        "Checking Dumped Rules...",
        "Dumped Rules: " + kOk,
        kStars,
        "Checking Dumped Settings...",
        "Dumped Settings: " + kOk,
        kStars,
        "Checking Dumped OnFly Options...",
        "Dumped OnFly Options: " + kOk,
        kStars,
        "Total check info:",
        "Warnings: 0",
        "Errors: 0",
        "Cheats: 0",
        "NO CHEATS!",
    };
    EXPECT_EQ(result.lines, expected);
}

// lines[3] and lines[4] are the own log's name and path checks. Each failed check adds one cheat.
TEST(LogComparison, NameAndPathChecks) {
    struct Case {
        std::string path, logName, exe, folder;
        bool nameOk, pathOk;
    };
    const Case cases[] = {
        {"C:\\L\\a.log", "a.log", "C:\\G\\x.exe", "C:\\G\\", true, true},
        // Only A to Z change case; the folder test ignores case the same way.
        {"C:\\L\\A.LOG", "a.log", "c:\\g\\x.exe", "C:\\G\\", true, true},
        {"C:\\L\\\xC4.log", "\xE4.log", "C:\\G\\x.exe", "C:\\G\\", false, true},
        // The name follows the last backslash or colon.
        {"C:a.log", "a.log", "C:\\G\\x.exe", "C:\\G\\", true, true},
        {"C:\\L\\b.log", "a.log", "C:\\G\\x.exe", "C:\\G\\", false, true},
        {"C:\\L\\a.log", "a.log", "C:\\G\\x.exe", "", true, false},
        {"C:\\L\\a.log", "a.log", "D:\\G\\x.exe", "C:\\G\\", true, false},
        // A plain byte prefix: a folder of the same start passes.
        {"C:\\L\\a.log", "a.log", "C:\\Games2\\x.exe", "C:\\Games", true, true},
    };
    // Only the own log is changed; the opponent's checks stay OK, so the cheat count comes from
    // the own log alone.
    for (const Case& c : cases) {
        LogParts own("Alice"), opponent("Bob");
        own.log.path = c.path;
        own.log.header.LogName = c.logName;
        own.log.header.GameExePath = c.exe;
        own.log.header.GameFolder = c.folder;
        const CheckResult result = Compare(own, opponent);
        EXPECT_EQ(result.lines[3],
                  c.nameOk ? "Name check: OK" : "CHEAT!!! Log name check: filename was changed!!!")
            << c.path;
        EXPECT_EQ(result.lines[4], c.pathOk
                                       ? "NHL Exe Name and Path check: OK"
                                       : "CHEAT!!! NHL Exe Name Path and Install dir not equal!!!")
            << c.exe;
        EXPECT_EQ(result.counts.cheats, int(!c.nameOk) + int(!c.pathOk)) << c.path;
    }
}

// Equal user names add one warning and a hint, and the check goes on. With a warning present the
// list stops at the cheat count and gives no verdict.
TEST(LogComparison, SameUserWarnsAndEndsWithoutVerdict) {
    const LogParts own("Alice"), opponent("Alice");
    const CheckResult result = Compare(own, opponent);
    const auto at = std::find(result.lines.begin(), result.lines.end(),
                              "WARNING!!! Usernames in Your and Opponent Logs are equals.");
    ASSERT_NE(at, result.lines.end());
    EXPECT_EQ(at[1], "Maybe Opponent send to you Your Log.");
    EXPECT_EQ(at[2], kStars);
    EXPECT_EQ(at[3], "Check Record Count...");
    EXPECT_EQ(result.counts.warnings, 1);
    EXPECT_EQ(result.lines.back(), "Cheats: 0");
}

// For every table and for one row fewer or more: the Rules table's count is never compared, so it
// gives no error and keeps "NO CHEATS!". Each of the other four gives one error, and the list ends
// without a verdict.
TEST(LogComparison, RecordCountsPerTable) {
    const char* errors[] = {"ERROR in Roster record count.", "ERROR in Players record count.",
                            "ERROR in Teams record count.", "ERROR in Summary record count."};
    for (int t = 0; t < 5; ++t) {
        for (int delta : {-1, 1}) {
            LogParts own("Alice"), opponent("Bob");
            GridModel& grid = opponent.tables[t];
            // A delta of -1 drops the last data row; +1 adds a row holding a single cell.
            grid.SetRowCount(grid.RowCount() + delta);
            if (delta > 0) grid.SetCells(1, grid.RowCount() - 1, "extra");
            const CheckResult result = Compare(own, opponent);
            // Only the rows both tables have are compared: the extra row makes no cheat line.
            EXPECT_EQ(result.counts.cheats, 0) << t;
            if (t == kRulesTable) {
                EXPECT_EQ(result.counts.errors, 0);
                EXPECT_EQ(result.lines.back(), "NO CHEATS!");
                continue;
            }
            EXPECT_EQ(result.counts.errors, 1) << t;
            EXPECT_TRUE(Has(result, errors[t])) << t;
            EXPECT_EQ(result.lines.back(), "Cheats: 0");
        }
    }
}

// Only Roster cells have points turned into commas before comparing, so "6.5" and "6,5" match both
// ways, while "6.50" still differs as text. Players compares exact text, Rules is case-sensitive,
// and an empty cell differs from a filled one.
TEST(LogComparison, CellDifferencesAndDecimalSeparators) {
    struct Case {
        int table;
        std::string own, opponent;
        bool cheat;
    };
    const Case cases[] = {
        {kRosterTable, "6.5", "6,5", false}, {kRosterTable, "6,5", "6.5", false},
        {kRosterTable, "6.5", "6.50", true}, {kPlayersTable, "6.5", "6,5", true},
        {kRulesTable, "On", "on", true},     {kTeamsTable, "30", "", true},
    };
    for (const Case& c : cases) {
        LogParts own("Alice"), opponent("Bob");
        own.tables[c.table].SetCells(1, 1, c.own);
        opponent.tables[c.table].SetCells(1, 1, c.opponent);
        const CheckResult result = Compare(own, opponent);
        // The cheat line takes the column title from row 0 and the row head from column 0 of the
        // own table.
        const std::string title = own.tables[c.table].Cells(1, 0);
        const std::string head = own.tables[c.table].Cells(0, 1);
        const std::string line = "CHEAT!!! in column \"" + title + "\" in row \"" + head + "\" [" +
                                 c.own + "] not equal [" + c.opponent + "]";
        EXPECT_EQ(Has(result, line), c.cheat) << c.own << " " << c.opponent;
        EXPECT_EQ(Has(result, title + ": " + kOk), !c.cheat) << c.own;
        EXPECT_EQ(result.counts.cheats, c.cheat ? 1 : 0) << c.own;
    }
}

// Columns are walked left to right, and rows top to bottom within each column. Only columns and
// rows that both tables have are compared: the opponent's fifth column is skipped, and five cells
// differ.
TEST(LogComparison, CellWalkOrderTitlesFromOwnTableAndUnnamedColumns) {
    GridModel own = Table({{"", "A", "B", "C"}, {"r1", "1", "2", "3"}, {"r2", "4", "5", "6"}});
    GridModel opp = Table({{"x", "y", "z", "w"}, {"q1", "9", "8", "3"}, {"q2", "4", "7", "6"}});
    opp.SetColCount(5);  // the wider table's extra column is not looked at
    opp.SetCells(4, 1, "extra");
    CheckResult result;
    CompareTableCells(own, opp, false, result);
    // Column 0 is compared like any other: the row heads differ too, and the title of the
    // column and the head of the row always come from the own table.
    const std::vector<std::string> lines = {
        "CHEAT!!! in column \"\" in row \"r1\" [r1] not equal [q1]",
        "CHEAT!!! in column \"\" in row \"r2\" [r2] not equal [q2]",
        "CHEAT!!! in column \"A\" in row \"r1\" [1] not equal [9]",
        "CHEAT!!! in column \"B\" in row \"r1\" [2] not equal [8]",
        "CHEAT!!! in column \"B\" in row \"r2\" [5] not equal [7]",
        "C: " + kOk,
    };
    EXPECT_EQ(result.lines, lines);
    EXPECT_EQ(result.counts.cheats, 5);

    // A column without a title whose cells agree.
    GridModel same = Table({{"", "A"}, {"r1", "1"}});
    // An untitled column that agrees still gets a line, with an empty name before the colon.
    CheckResult agree;
    CompareTableCells(same, same, false, agree);
    EXPECT_EQ(agree.lines, (std::vector<std::string>{": " + kOk, "A: " + kOk}));
}

TEST(LogComparison, LogTextsCannotForgeLines) {
    LogParts own("Al\r\nNO CHEATS!"), opponent("Bob");
    own.tables[kPlayersTable].SetCells(1, 1, "1\n2");
    const CheckResult result = Compare(own, opponent);
    EXPECT_EQ(result.lines[1], "Log from user: Al??NO CHEATS!");
    EXPECT_TRUE(Has(result, "CHEAT!!! in column \"G\" in row \"Smith\" [1?2] not equal [1]"));
    for (const std::string& line : result.lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
    EXPECT_EQ(ShownLogText("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");  // Windows-1252 to UTF-8
}

TEST(LogComparison, LongTextsAreCutAndMarked) {
    // A text of exactly kMaxShownLogTextBytes passes whole; one byte more is cut to that length
    // and kCutMark is appended.
    const std::string longest(kMaxShownLogTextBytes, 'a');
    EXPECT_EQ(ShownLogText(longest), longest);
    EXPECT_EQ(ShownLogText(longest + "b"), longest + kCutMark);
    // Cut before it is converted: each byte of the cut part may take three in UTF-8.
    EXPECT_EQ(ShownLogText(std::string(1000, '\x80') + "\n"), [] {
        std::string euros;
        // Each kept byte becomes three bytes after conversion, so the output may be three times
        // the byte limit plus the mark.
        for (std::size_t i = 0; i < kMaxShownLogTextBytes; ++i)
            euros += "\xE2\x82\xAC";
        return euros + kCutMark;
    }());

    LogParts own("Alice"), opponent("Bob");
    // Both the 40000-byte title and the 300-byte cell are cut in the cheat line.
    own.tables[kPlayersTable].SetCells(1, 0, std::string(40000, 'T'));
    own.tables[kPlayersTable].SetCells(1, 1, std::string(300, '1'));
    const CheckResult result = Compare(own, opponent);
    const std::string title = std::string(kMaxShownLogTextBytes, 'T') + kCutMark;
    EXPECT_TRUE(Has(result, "CHEAT!!! in column \"" + title + "\" in row \"Smith\" [" +
                                std::string(kMaxShownLogTextBytes, '1') + kCutMark +
                                "] not equal [1]"));
}

// In "lines", short texts make the line cap bind first, with 100 more differing rows than the list
// takes. In "bytes", a title of high bytes that each grow to three in UTF-8 makes the byte cap
// bind first.
TEST(LogComparison, TheListStopsAtItsBoundsAndTheCountsGoOn) {
    struct Case {
        const char* name;
        int rows;
        char titleByte;
    };
    // More differing lines than the list takes; lines so long that its bytes run out first.
    const Case cases[] = {{"lines", int(kMaxListedLines) + 100, 'T'}, {"bytes", 20000, '\x80'}};
    for (const Case& c : cases) {
        LogParts own("Alice"), opponent("Bob");
        GridModel& ownSummary = own.tables[kSummaryTable];
        GridModel& oppSummary = opponent.tables[kSummaryTable];
        ownSummary.SetRowCount(c.rows);
        oppSummary.SetRowCount(c.rows);
        // The title of column 1 is repeated in every cheat line of that column, which is what
        // makes the lines long.
        ownSummary.SetCells(1, 0, std::string(kMaxShownLogTextBytes, c.titleByte));
        for (int row = 1; row < c.rows; ++row) {
            ownSummary.SetCells(1, row, "a");
            oppSummary.SetCells(1, row, "b");
        }
        const CheckResult result = Compare(own, opponent);
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(result.listFull);
        EXPECT_LE(result.lines.size(), kMaxListedLines + 30);
        EXPECT_LE(result.listedBytes, kMaxListedBytes);
        // Every difference counted; the later tables' columns get no line once the list is full.
        EXPECT_EQ(result.counts.cheats, c.rows - 1);
        // The Rules table comes after Summary and gets no column line; the dump sections are still
        // listed.
        EXPECT_FALSE(Has(result, "Penalties: " + kOk));
        EXPECT_TRUE(Has(result, "Dumped OnFly Options: " + kOk));
        // The list closes with the cheat count, the incomplete line and the alarm.
        const std::vector<std::string> tail(result.lines.end() - 3, result.lines.end());
        EXPECT_EQ(tail, (std::vector<std::string>{
                            "Cheats: " + std::to_string(c.rows - 1),
                            "ERROR!!! Check incomplete: too many differences to list them all.",
                            "HALT!!! ALARM CHEATS!!!!"}));
    }
}

// Each section is compared on its own and gives one GLOBAL CHEAT. Only a roster difference calls
// the writer, with the own dump first.
TEST(LogComparison, RawSections) {
    struct Case {
        int raw;
        std::string own, opponent;
        const char* line;
    };
    const Case cases[] = {
        {kRosterDump, "abc", "abd", "GLOBAL CHEAT!!! Roster was changed"},
        {kRulesDump, "abc", "abc\0"s, "GLOBAL CHEAT!!! Rules were changed"},  // length only
        {kSettingsDump, "abc", "abx", "GLOBAL CHEAT!!! Settings were changed"},
        {kRulesHistory, "", "abc", "GLOBAL CHEAT!!! Settings or Rules were changed on fly"},
    };
    for (const Case& c : cases) {
        LogParts own("Alice"), opponent("Bob");
        own.log.raw[c.raw] = c.own;
        opponent.log.raw[c.raw] = c.opponent;
        std::vector<std::string> written;
        CheckResult result =
            CompareLogs(own.log, opponent.log, [&](const std::string& a, const std::string& b) {
                written = {a, b};
            });
        EXPECT_TRUE(Has(result, c.line)) << c.line;
        EXPECT_EQ(result.counts.cheats, 1) << c.line;
        EXPECT_EQ(result.lines.back(), "HALT!!! ALARM CHEATS!!!!");
        if (c.raw == kRosterDump) {
            EXPECT_EQ(written, (std::vector<std::string>{"abc", "abd"}));
        } else {
            EXPECT_TRUE(written.empty()) << c.line;
        }
    }
    // Two empty history sections are equal.
    LogParts own("Alice"), opponent("Bob");
    // Two empty history sections compare equal.
    own.log.raw[kRulesHistory].clear();
    opponent.log.raw[kRulesHistory].clear();
    EXPECT_TRUE(Has(Compare(own, opponent), "Dumped OnFly Options: " + kOk));
}

// "NO CHEATS!" needs no warnings, errors or cheats and both logs read whole. The incomplete lines
// come after the cheat count, own before opponent, and any cheat adds the alarm last.
TEST(LogComparison, TotalsAndClosing) {
    struct Case {
        bool sameUser, rowMore, cheat, ownWhole, oppWhole;
        std::vector<std::string> tail;
    };
    const std::string incompleteOwn =
        "ERROR!!! Check incomplete: your log could not be read whole.";
    const std::string incompleteOpp =
        "ERROR!!! Check incomplete: opponent log could not be read whole.";
    const Case cases[] = {
        {false, false, false, true, true, {"Errors: 0", "Cheats: 0", "NO CHEATS!"}},
        {true, false, false, true, true, {"Warnings: 1", "Errors: 0", "Cheats: 0"}},
        {false, true, false, true, true, {"Warnings: 0", "Errors: 1", "Cheats: 0"}},
        {false, false, true, true, true, {"Cheats: 1", "HALT!!! ALARM CHEATS!!!!"}},
        {false, false, false, false, true, {"Cheats: 0", incompleteOwn}},
        {false, false, false, true, false, {"Cheats: 0", incompleteOpp}},
        {false,
         false,
         true,
         false,
         false,
         {"Cheats: 1", incompleteOwn, incompleteOpp, "HALT!!! ALARM CHEATS!!!!"}},
    };
    for (const Case& c : cases) {
        LogParts own("Alice"), opponent(c.sameUser ? "Alice" : "Bob");
        // Three rows against the own table's two gives one count error.
        if (c.rowMore) opponent.tables[kSummaryTable].SetRowCount(3);
        // Row 2 of Teams is CHI, whose shots change from 25 to 26.
        if (c.cheat) opponent.tables[kTeamsTable].SetCells(1, 2, "26");
        own.log.readWhole = c.ownWhole;
        opponent.log.readWhole = c.oppWhole;
        const CheckResult result = Compare(own, opponent);
        ASSERT_GE(result.lines.size(), c.tail.size());
        const std::vector<std::string> tail(result.lines.end() - long(c.tail.size()),
                                            result.lines.end());
        EXPECT_EQ(tail, c.tail);
    }
}

// The colour follows words found anywhere in the line, cell values included. With both WARNING and
// ERROR present the line is blue, and ERROR inside a CHEAT line makes it teal. Totals lines and
// section titles get no colour.
TEST(LogComparison, LineColours) {
    const RgbColour red{255, 0, 0}, teal{0, 128, 128}, blue{0, 0, 255};
    struct Case {
        std::string line;
        std::optional<RgbColour> colour;
    };
    const Case cases[] = {
        {"NO CHEATS!", red},
        {"GLOBAL CHEAT!!! Roster was changed", red},
        {"ERROR in Roster record count.", teal},
        {"WARNING!!! Usernames in Your and Opponent Logs are equals.", blue},
        {"CHEAT!!! in column \"A\" in row \"B\" [WARNING] not equal [ERROR]", blue},
        {"CHEAT!!! in column \"A\" in row \"B\" [ERROR] not equal [x]", teal},
        {"Warnings: 1", std::nullopt},
        {"Errors: 1", std::nullopt},
        {"Cheats: 1", std::nullopt},
        {"Checking Logs...", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultLineColour(c.line), c.colour) << c.line;
}

// Every point becomes a comma; commas and empty text stay unchanged.
TEST(LogComparison, NormalizeDecimalChangesOnlyPoints) {
    EXPECT_EQ(NormalizeDecimal("1.2.3"), "1,2,3");
    EXPECT_EQ(NormalizeDecimal("6,5"), "6,5");
    EXPECT_EQ(NormalizeDecimal(""), "");
}

TEST(LogDateTimeText, SystemFormatsAndBadValues) {
    struct Case {
        double value;
        std::string text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, "1899-12-30"},  // a log written before any match ended: the date alone
        {39879.90625, "2009-03-07 21:45:00"},
        {39879.0, "2009-03-07"},
        // Rounded to the millisecond first: 12:34:59.9996 is 12:35:00.
        {39879.0 + (12 * 3600 + 34 * 60 + 59.9996) / 86400.0, "2009-03-07 12:35:00"},
        {-1.25, "1899-12-29 06:00:00"},
        {-657434.0, "0100-01-01"},
        {-657435.0, ""},
        {2958465.0, "9999-12-31"},
        {2958466.0, ""},
        {nan, ""},
        {inf, ""},
        {-inf, ""},
        {1e300, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeText(c.value), c.text) << c.value;
}

}  // namespace
