/*
 * Checks the simulator's two text inputs. ParseMatchScript turns each line of step, field and
 * values into a ScriptAction, skipping blank and # lines and taking CRLF or LF and tabs; lastStep
 * becomes the largest step seen, and QuitsAt tells whether a step has a quit line. A bad line
 * makes it return false with a message naming its 1-based line, leaving no actions and lastStep 0.
 * ParseCommandLine fills Options from an argument list, and SplitOptionsFile turns an options file
 * into such a list.
 */
#include <gtest/gtest.h>

#include "tools/gamesim/command_line.h"
#include "tools/gamesim/match_script.h"

namespace {

using namespace gamesim;

TEST(MatchScript, ReadsEveryField) {
    MatchScript script;
    std::string error;
    ASSERT_TRUE(
        ParseMatchScript("# a match\r\n"
                         "0 home DET  Detroit Red Wings \r\n"
                         "\r\n"
                         "0 away TORO\n"
                         "\t2\tclock 4294967295\n"
                         "1 period 255\n"
                         "7 goals 3 12\n"
                         "5 end 0",
                         script, error))
        << error;
    // The comment and the blank line give no action, so eight lines yield six.
    ASSERT_EQ(script.actions.size(), 6u);
    // The largest step, 7, wins over the last line's 5: lines need not come in step order.
    EXPECT_EQ(script.lastStep, 7u);
    const ScriptAction& home = script.actions[0];
    EXPECT_EQ(home.field, ScriptField::Home);
    EXPECT_EQ(home.abbr, "DET");
    // The abbreviation is the first word; the name is the rest with its outer blanks dropped and
    // its inner ones kept.
    EXPECT_EQ(home.name, "Detroit Red Wings");
    EXPECT_EQ(script.actions[1].abbr, "TORO");
    // The name may be left out.
    EXPECT_EQ(script.actions[1].name, "");
    EXPECT_EQ(script.actions[2].step, 2u);
    // The clock takes the whole unsigned 32-bit range.
    EXPECT_EQ(script.actions[2].first, 4294967295u);
    EXPECT_EQ(script.actions[3].first, 255u);
    EXPECT_EQ(script.actions[4].first, 3u);
    EXPECT_EQ(script.actions[4].second, 12u);
    EXPECT_EQ(script.actions[5].field, ScriptField::End);
}

// Among the cases: the clock stops at 4294967295, goals needs both values, rules and settings take
// whole hex bytes up to 16 and 18 (34 digits are 17 bytes, ABC has an odd count), quit takes no
// value, a player needs both names of 1 to 16 bytes, an event is exactly 8 bytes, and the size
// check comes before any line, so its message names none.
TEST(MatchScript, RefusesWhatItCannotPlay) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"0 clock 1200\nx period 1", "line 2: a line starts with its step number"},
        {"0 score 1 2", "line 1: unknown field 'score'"},
        {"0 period 256", "line 1: period must be a number from 0 to 255"},
        {"0 clock 4294967296", "line 1: clock must be a number from 0 to 4294967295"},
        {"0 goals 1", "line 1: away goals must be a number from 0 to 255"},
        {"0 goals 1 -2", "line 1: away goals must be a number from 0 to 255"},
        {"0 end 1 2", "line 1: unexpected text at the end"},
        {"0 home", "line 1: a team abbreviation has 1 to 4 bytes"},
        {"0 home DETRO Detroit", "line 1: a team abbreviation has 1 to 4 bytes"},
        {"0 away TOR " + std::string(33, 'n'), "line 1: a team name has at most 32 bytes"},
        {std::string(kMaxScriptBytes + 1, '#'), "a script has at most 1048576 bytes"},
        {"0 rules " + std::string(34, 'A'), "line 1: rules take 1 to 16 bytes in hex"},
        {"0 rules 0G", "line 1: rules take 1 to 16 bytes in hex"},
        {"0 settings ABC", "line 1: settings take 1 to 18 bytes in hex"},
        {"0 settings", "line 1: settings take 1 to 18 bytes in hex"},
        {"3 quit now", "line 1: unexpected text at the end"},
        {"0 teamstat middle 0 01", "line 1: the team is home or away"},
        {"0 teamstat home -3 01", "line 1: a team statistics offset is a number from -2 to 59"},
        {"0 teamstat home 60 01", "line 1: a team statistics offset is a number from -2 to 59"},
        {"0 teamstat home - 01", "line 1: a team statistics offset is a number from -2 to 59"},
        {"0 teamstat home 58 010203",
         "line 1: team statistics take 1 to 2 bytes in hex from that offset"},
        {"0 name home 0 Ty Conklin", "line 1: a player slot is a number from 1 to 20"},
        {"0 name away 21 Ty Conklin", "line 1: a player slot is a number from 1 to 20"},
        {"0 name home 1 Ty",
         "line 1: a player has a first and a last name of 1 to 16 bytes (\"-\" for none)"},
        {"0 name home 1 Ty ConklinConklinCon",
         "line 1: a player has a first and a last name of 1 to 16 bytes (\"-\" for none)"},
        {"0 name home 1 Ty Conklin Jr", "line 1: unexpected text at the end"},
        {"0 playerstat home 1 32 01",
         "line 1: a player statistics offset is a number from 0 to 31"},
        {"0 playerstat home 1 30 010203",
         "line 1: player statistics take 1 to 2 bytes in hex from that offset"},
        {"0 event 1025 0000000000000000", "line 1: an event index is a number from 0 to 1024"},
        {"0 event 0 00000000000000", "line 1: an event takes 8 bytes in hex"},
    };
    for (const auto& c : cases) {
        MatchScript script;
        // Starting from lastStep 9 checks that a failed parse resets it rather than leaving it.
        script.lastStep = 9;
        std::string error;
        EXPECT_FALSE(ParseMatchScript(c.text, script, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(script.actions.empty());
        EXPECT_EQ(script.lastStep, 0u);
    }
}

TEST(MatchScript, RulesSettingsAndQuit) {
    MatchScript script;
    std::string error;
    // Sixteen hex digits give 8 rules bytes; 4A21 and 32 lowercase f give the full 18 settings
    // bytes.
    ASSERT_TRUE(ParseMatchScript(
        "0 rules C341000000040000\n0 settings 4A21" + std::string(32, 'f') + "\n4 quit\n", script,
        error))
        << error;
    ASSERT_EQ(script.actions.size(), 3u);
    EXPECT_EQ(script.actions[0].bytes, std::string("\xC3\x41\0\0\0\x04\0\0", 8));
    EXPECT_EQ(script.actions[1].bytes, "\x4A\x21" + std::string(16, '\xFF'));
    // QuitsAt is true only at the quit line's step, and that step also raises lastStep to 4.
    EXPECT_FALSE(QuitsAt(script, 3));
    EXPECT_TRUE(QuitsAt(script, 4));
    EXPECT_EQ(script.lastStep, 4u);
}

TEST(CommandLine, OptionsAndTheirValues) {
    Options options;
    std::string error;
    ASSERT_TRUE(
        ParseCommandLine({"--game", "nhl2004", "--title", "2", "--class", "Engine", "--script",
                          "C:\\m.txt", "--step-ms", "50", "--hide-tail", "--dump", "d.txt",
                          "--install", "C:\\Games\\NHL 2004\\", "--exh", ".\\x*"},
                         options, error));
    EXPECT_EQ(options.kind, Kind::Nhl2004);
    EXPECT_EQ(options.title, 2);
    EXPECT_EQ(options.windowClass, "Engine");
    EXPECT_EQ(options.scriptPath, "C:\\m.txt");
    EXPECT_EQ(options.stepMs, 50u);
    EXPECT_TRUE(options.hideTail);
    EXPECT_EQ(options.dumpPath, "d.txt");
    EXPECT_EQ(options.installDir, "C:\\Games\\NHL 2004\\");
    EXPECT_EQ(options.exh, ".\\x*");

    // The checked options return to their defaults, so a call does not keep values from an earlier
    // one.
    ASSERT_TRUE(ParseCommandLine({}, options, error));
    EXPECT_EQ(options.kind, Kind::Nhl09);
    EXPECT_EQ(options.title, 1);
    EXPECT_EQ(options.stepMs, 1000u);
    EXPECT_FALSE(options.hideTail);
    EXPECT_EQ(options.exh, ".exh");

    // Refused: an unknown game or option, title 3, a step of 0 or 9999999 ms, an empty class or
    // install folder, a missing value, and --exh values of three and five characters, while the
    // four-character ones above pass.
    const std::vector<std::string> bad[] = {
        {"--game", "nhl08"}, {"--title", "3"},   {"--step-ms", "0"}, {"--step-ms", "9999999"},
        {"--class", ""},     {"--script"},       {"--speed", "2"},   {"--install", ""},
        {"--exh", ".ex"},    {"--exh", ".exhx"},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(ParseCommandLine(args, options, error)) << args[0];
}

TEST(CommandLine, OptionsFileForAGameStartedWithoutArguments) {
    // Each line, ended by CRLF or LF, becomes one argument, and blank lines are dropped.
    const std::vector<std::string> args =
        SplitOptionsFile("--game\r\nnhl2004\r\n\r\n--script\nC:\\My Scripts\\m.txt\n"
                         "--window-delay-ms\n3000\n--mark-blocks");
    EXPECT_EQ(args, (std::vector<std::string>{"--game", "nhl2004", "--script",
                                              "C:\\My Scripts\\m.txt", "--window-delay-ms",
                                              "3000", "--mark-blocks"}));
    Options options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(args, options, error)) << error;
    EXPECT_EQ(options.scriptPath, "C:\\My Scripts\\m.txt");  // a blank is no separator here
    EXPECT_EQ(options.windowDelayMs, 3000u);
    EXPECT_TRUE(options.markBlocks);
    // An empty file gives no arguments, not one empty argument.
    EXPECT_TRUE(SplitOptionsFile("").empty());
    // 0 and 60001 lie outside the accepted delay, and soon is no number.
    for (const char* delay : {"0", "60001", "soon"}) {
        EXPECT_FALSE(ParseCommandLine({"--window-delay-ms", delay}, options, error)) << delay;
    }
}

}  // namespace
