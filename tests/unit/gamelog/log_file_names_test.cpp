// File names of the logs and statistics files, and the mail link that names a log.
#include <gtest/gtest.h>

#include "gamelog/log_file_names.h"
#include "gamelog/mail_link.h"

namespace {

// The 999 milliseconds leave no trace in the names below: the seconds stay 10, so the time is cut,
// not rounded.
const LocalDateTime kMatchTime{2009, 3, 7, 21, 45, 10, 999};

TEST(LogFileNames, FollowThePatternsOfTheLogAndTheStatisticsFiles) {
    // The name runs game_player_home-away_, then day_month_two-digit year, a double underscore and
    // hour_minute_second, every field two digits.
    EXPECT_EQ(GameLogFileName("NHL09", "Player", "DET", "CHI", kMatchTime),
              "NHL09_Player_DET-CHI_07_03_09__21_45_10.log");
    // An empty game name still leaves its underscore, so the name starts with one.
    EXPECT_EQ(GameLogFileName("", "Player", "DET", "CHI", kMatchTime),
              "_Player_DET-CHI_07_03_09__21_45_10.log");
    // Statistics stems put a double underscore before the team pair and on both sides of the table
    // name.
    EXPECT_EQ(StatFileStem("NHL09", "Player", "DET", "CHI", "teamstat",
                           {2009, 3, 7, 21, 45, 12, 0}),
              "NHL09_Player__DET-CHI_teamstat__07_03_09__21_45_12");
    EXPECT_EQ(FileNameTime({2000, 1, 2, 3, 4, 5, 0}), "02_01_00__03_04_05");
}

TEST(LogFileNames, PathWildcardAndControlCharactersBecomeUnderscores) {
    const struct {
        std::string text;
        std::string safe;
    } cases[] = {
        {"..\\..\\Windows", ".._.._Windows"},
        {"a/b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {std::string("t\0a\tb\x1F\x7F", 7), "t_a_b__"},
        {"Jos\xE9 M. [RU]", "Jos\xE9 M. [RU]"},  // anything else stays as it is
    };
    // The NUL case needs its explicit length of 7, or the string would end after the t.
    for (const auto& c : cases) EXPECT_EQ(FileNameSafe(c.text), c.safe) << c.text;
    EXPECT_EQ(GameLogFileName("NHL09", "x/y", "D:T", "C*I", kMatchTime),
              "NHL09_x_y_D_T-C_I_07_03_09__21_45_10.log");
}

TEST(MailLink, NamesTheLogPercentEncodedForEitherGame) {
    // Spaces, colons and backslashes of the path are percent-encoded; the path's leading blank
    // shows as the second %20 after the fixed text.
    EXPECT_EQ(GameLogMailLink("NHL09", " C:\\My Logs\\a b.log"),
              "MailTo:?subject=NHL09%20Fairshift%20Online%20Game%20Log&body=Attach%20it:%20"
              "%20C%3A%5CMy%20Logs%5Ca%20b.log");
    // Reserved characters such as &, = and ? are encoded, ~-_. stay as they are, and a byte above
    // 0x7F becomes % and its hex value.
    EXPECT_EQ(GameLogMailLink("NHL2004", " x&y=z?~-_.\xE9"),
              "MailTo:?subject=NHL2004%20Fairshift%20Online%20Game%20Log&body=Attach%20it:%20"
              "%20x%26y%3Dz%3F~-_.%E9");
    // Only the two games get a link; an empty game name or another one such as NHL08 gives none.
    EXPECT_EQ(GameLogMailLink("", " a.log"), std::nullopt);
    EXPECT_EQ(GameLogMailLink("NHL08", " a.log"), std::nullopt);
}

}  // namespace
