// The report client's IRC conversation without sockets: safe outgoing lines, the line reader
// over hostile bytes, the parser and what each server line makes the client do.
#include <gtest/gtest.h>

#include "reporting/irc_protocol.h"

namespace {

// CR and LF each become one blank, so CR LF gives two blanks. A NUL becomes one blank too.
TEST(IrcSafeLine, LineBreaksAndNulBecomeBlanksAndLinesAreCut) {
    EXPECT_EQ(IrcSafeLine("PRIVMSG #c :a\r\nQUIT :x"), "PRIVMSG #c :a  QUIT :x");
    EXPECT_EQ(IrcSafeLine(std::string("a\0b", 3)), "a b");
    // 600 bytes are cut to kIrcMaxLine.
    EXPECT_EQ(IrcSafeLine(std::string(600, 'x')).size(), kIrcMaxLine);
    EXPECT_EQ(IrcSafeLine("\x03"
                          "4GOAL"),
              "\x03"
              "4GOAL");  // colour codes stay
}

// Takes every complete line the reader holds. An unfinished tail stays in the reader.
std::vector<std::string> ReadAll(IrcLineReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line))
        lines.push_back(line);
    return lines;
}

TEST(IrcLineReader, CutsLinesAcrossChunksAndDropsOverlongOnes) {
    IrcLineReader reader;
    // The tail ":s 0" stays buffered until the next feed completes the line.
    reader.Feed("PING :a\r\n:s 0");
    EXPECT_EQ(ReadAll(reader), std::vector<std::string>{"PING :a"});
    // A lone LF also ends a line, and two LFs in a row give an empty line.
    reader.Feed("01 me :hi\n\n");
    EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{":s 001 me :hi", ""}));

    // An endless line is dropped up to its end; the next line is read again.
    for (int i = 0; i < 100; ++i)
        reader.Feed(std::string(1000, 'x'));
    // 100 000 bytes without a line end give no line at all.
    EXPECT_TRUE(ReadAll(reader).empty());
    // "yyy" up to its CR LF still belongs to the dropped line.
    reader.Feed("yyy\r\nPING :b\r\n");
    EXPECT_EQ(ReadAll(reader), std::vector<std::string>{"PING :b"});
}

// The trailing parameter keeps its blanks and colons. An empty line, a lone colon and blanks alone
// give empty fields.
TEST(IrcMessageParse, PrefixCommandParamsAndTrailing) {
    const struct {
        const char* line;
        const char* prefix;
        const char* command;
        std::vector<std::string> params;
    } cases[] = {
        {":n!u@h PRIVMSG #c :  a :b ", "n!u@h", "PRIVMSG", {"#c", "  a :b "}},
        {"PING :x y", "", "PING", {"x y"}},
        {":s 001 me", "s", "001", {"me"}},
        {"JOIN #c", "", "JOIN", {"#c"}},
        {":n!u@h PRIVMSG #c :", "n!u@h", "PRIVMSG", {"#c", ""}},
        {"", "", "", {}},
        {":", "", "", {}},
        {"   ", "", "", {}},
    };
    for (const auto& c : cases) {
        const IrcMessage m = ParseIrcMessage(c.line);
        EXPECT_EQ(m.prefix, c.prefix) << c.line;
        EXPECT_EQ(m.command, c.command) << c.line;
        EXPECT_EQ(m.params, c.params) << c.line;
    }
}

// The same names as the client tests use.
IrcUserInfo Info() {
    return {"NHL09PKW", "NHL09PKW_1", "NHL09PKWiRCClient", "NHL09_PKW", "pkw@example.invalid"};
}

TEST(IrcProtocol, RegistersWithNickAndUserLine) {
    // The host given here becomes the third field of the USER line.
    IrcProtocol p(Info(), "127.0.0.1");
    EXPECT_EQ(p.Start(), (std::vector<std::string>{
                             "NICK NHL09PKW",
                             "USER NHL09PKWiRCClient pkw@example.invalid 127.0.0.1 :NHL09_PKW"}));
    IrcUserInfo hostile = Info();
    hostile.Nick = "a\r\nJOIN #x";
    // A nick holding CR LF must not put a line break into any registration line.
    for (const std::string& line : IrcProtocol(hostile, "").Start()) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
}

TEST(IrcProtocol, AnswersPingWelcomesOnceAndReportsEveryJoin) {
    IrcProtocol p(Info(), "127.0.0.1");
    EXPECT_EQ(p.OnLine("PING :irc.test").send, std::vector<std::string>{"PONG :irc.test"});
    // A CR LF in the PING token must not reach the PONG line.
    EXPECT_EQ(p.OnLine("PING :a\r\nb").send.front().find('\n'), std::string::npos);
    EXPECT_FALSE(p.LoggedIn());
    EXPECT_TRUE(p.OnLine(":s 001 NHL09PKW :Welcome").loggedIn);
    EXPECT_TRUE(p.LoggedIn());
    // A second welcome is not reported as a new login.
    EXPECT_FALSE(p.OnLine(":s 001 NHL09PKW :Welcome").loggedIn);

    const auto own = p.OnLine(":NHL09PKW!~id@127.0.0.1 JOIN :#nhl");
    ASSERT_EQ(own.joins.size(), 1u);
    EXPECT_EQ(own.joins[0].channel, "#nhl");
    EXPECT_EQ(own.joins[0].nick, "NHL09PKW");
    EXPECT_EQ(own.joins[0].address, "~id@127.0.0.1");
    // Another user's join is reported too. A JOIN with no channel is not.
    EXPECT_EQ(p.OnLine(":other JOIN #nhl").joins.size(), 1u);
    EXPECT_TRUE(p.OnLine("JOIN").joins.empty());
    EXPECT_TRUE(p.OnLine("\x01garbage\xff").send.empty());
}

TEST(IrcProtocol, NickInUseTriesTheAlternativeOnceThenGivesUp) {
    IrcProtocol p(Info(), "");
    const auto first = p.OnLine(":s 433 * NHL09PKW :in use");
    EXPECT_EQ(first.send, std::vector<std::string>{"NICK NHL09PKW_1"});
    // After the first refusal the client tries the alternative and does not give up yet.
    EXPECT_FALSE(first.giveUp);
    EXPECT_TRUE(p.OnLine(":s 433 * NHL09PKW_1 :in use").giveUp);

    // Refused or missing nicks are not answered: the server never welcomes, nothing happens.
    IrcProtocol q(Info(), "");
    // No reply to an erroneous or missing nick, so nothing is sent and no login happens.
    EXPECT_TRUE(q.OnLine(":s 432 * bad :Erroneous nickname").send.empty());
    EXPECT_TRUE(q.OnLine(":s 431 :No nickname given").send.empty());
    EXPECT_FALSE(q.LoggedIn());
}

}  // namespace
