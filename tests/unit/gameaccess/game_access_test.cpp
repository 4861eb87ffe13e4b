/*
 * Tests finding the game window and reading and writing the game's memory, all against
 * FakeGameProcess installed as Os().game. The globals GameWindowTitle1, GameWindowTitle2 and
 * GameWindowClass choose which windows count as the game; the fixture sets them for NHL 09 before
 * each test and empties them afterwards. The fake counts opens, reads and queries, records writes
 * and reports open handles, so the tests check both the data and that every handle is closed
 * again. Snapshot sizes follow GameImageSpan and GameImageReadStep, and gamesim builds the images
 * served.
 */
#include <gtest/gtest.h>

#include "gameaccess/game_access.h"
#include "tests/unit/support/fake_game_process.h"
#include "tools/gamesim/game_image.h"

namespace {

// The two titles for each game differ only in the byte after "NHL", and both are matched as raw
// bytes.
const std::string kNhl09Title1 = "NHL\xAE 09";
const std::string kNhl09Title2 = "NHL\x99 09";
const std::string kNhl2004Title1 = "NHL\xAE 2004";
const std::string kNhl2004Title2 = "NHL\x99 2004";

class GameAccess : public ::testing::Test {
  protected:
    void SetUp() override { LookFor(kNhl09Title1, kNhl09Title2, "WINCLASS1"); }
    // Emptying the globals keeps one test's choice of window from reaching the next.
    void TearDown() override { LookFor("", "", ""); }

    static void LookFor(const std::string& title1, const std::string& title2,
                        const std::string& windowClass) {
        GameWindowTitle1 = title1;
        GameWindowTitle2 = title2;
        GameWindowClass = windowClass;
    }

    void ServeGame(std::string image) {
        game.AddWindow("WINCLASS1", kNhl09Title1);
        game.ServeImage(std::move(image));
    }

    FakeGameProcess game;
    // Declared after game, so it is destroyed before the fake it installed.
    ScopedService<GameProcess> service{Os().game, &game};
};

TEST_F(GameAccess, FindsTheWindowByClassAndEitherTitle) {
    struct Window {
        const char* className;
        std::string title;
    };
    const struct {
        const char* name;
        bool nhl09;
        std::vector<Window> windows;
        WindowRef found;  // 1-based position in windows, 0 for none
    } cases[] = {
        {"title 1", true, {{"WINCLASS1", kNhl09Title1}}, 1},
        {"title 2 alone", true, {{"WINCLASS1", kNhl09Title2}}, 1},
        {"title 1 wins", true, {{"WINCLASS1", kNhl09Title2}, {"WINCLASS1", kNhl09Title1}}, 2},
        {"NHL 09 needs its class", true, {{"OtherClass", kNhl09Title1}}, 0},
        {"NHL 2004 takes any class", false, {{"OtherClass", kNhl2004Title2}}, 1},
        {"titles match byte for byte",
         true,
         {{"WINCLASS1", "NHL 09"}, {"WINCLASS1", "NHL(R) 09"}},
         0},
        {"no window", false, {}, 0},
    };
    for (const auto& c : cases) {
        // Each case installs its own fake over the fixture's, so the fixture's game and its window
        // are not seen.
        FakeGameProcess windows;
        ScopedService<GameProcess> scoped(Os().game, &windows);
        for (const Window& w : c.windows)
            windows.AddWindow(w.className, w.title);
        if (c.nhl09) {
            LookFor(kNhl09Title1, kNhl09Title2, "WINCLASS1");
        } else {
            // An empty class accepts a window of any class, as the NHL 2004 row expects.
            LookFor(kNhl2004Title1, kNhl2004Title2, "");
        }
        EXPECT_EQ(FindGameWindow(), c.found) << c.name;
        EXPECT_EQ(GameWindowExists(), c.found != 0) << c.name;
    }
}

TEST_F(GameAccess, WithoutAWindowOrAProcessNothingHappens) {
    // First with no window at all, then with the game's window present but opening refused; each
    // call must leave the fake untouched, with no opens, reads, queries or writes.
    for (const bool windowWithoutProcess : {false, true}) {
        FakeGameProcess absent;
        ScopedService<GameProcess> scoped(Os().game, &absent);
        absent.ServeImage(std::string(100, 'a'));
        absent.exePath = "C:\\Games\\nhl2009.exe";
        if (windowWithoutProcess) {
            absent.AddWindow("WINCLASS1", kNhl09Title1);
            absent.refuseOpen = true;
        }
        EXPECT_EQ(OpenGameProcess(), 0u);
        EXPECT_EQ(ReadGameImage(), "");
        WriteGameMemory(0x400010, 15, "10.0.0.7");
        EXPECT_EQ(GetGameExePath(), "");
        EXPECT_EQ(absent.opens, 0);
        EXPECT_EQ(absent.reads, 0);
        EXPECT_EQ(absent.queries, 0);
        EXPECT_TRUE(absent.writes.empty());
        EXPECT_EQ(absent.image(), std::string(100, 'a'));
    }
}

TEST_F(GameAccess, TheSnapshotIsTheWholeSpanReadInSteps) {
    const std::string image = gamesim::BuildImage(gamesim::Kind::Nhl09);
    ServeGame(image);
    EXPECT_TRUE(ReadGameImage() == image);
    EXPECT_EQ(game.opens, 1);
    // Reads come in steps of GameImageReadStep, rounded up: a span of 10 with a step of 4 would
    // take 3 reads.
    EXPECT_EQ(game.reads, int((GameImageSpan + GameImageReadStep - 1) / GameImageReadStep));
    // No open handles means the handle opened for the snapshot was closed again.
    EXPECT_EQ(game.openHandles(), 0u);

    // Bytes past the span are not taken.
    game.ServeImage(image + "more");
    EXPECT_EQ(ReadGameImage().size(), GameImageSpan);
}

TEST_F(GameAccess, ThePartOfTheSpanThatCanBeReadIsTheSnapshot) {
    const std::string image = gamesim::BuildImage(gamesim::Kind::Nhl2004);
    const struct {
        const char* name;
        std::size_t served;
        std::size_t readable;
    } cases[] = {
        {"tail unreadable", image.size(), gamesim::kHiddenTailOffset},
        {"only the first byte readable", image.size(), 1},
        {"nothing readable", image.size(), 0},
        {"image shorter than the span", 5000, 5000},
        {"shorter and a tail unreadable", 5000, 4097},
    };
    for (const auto& c : cases) {
        // Both ways the fake can treat an unreadable page, refusing the read or returning bytes,
        // must yield just the readable prefix.
        for (const auto mode : {FakeGameProcess::UnreadableRead::Refused,
                                FakeGameProcess::UnreadableRead::ReadsBytes}) {
            game.RemoveWindows();
            ServeGame(image.substr(0, c.served));
            game.HideTail(c.readable);
            game.unreadableRead = mode;
            const std::string snapshot = ReadGameImage();
            EXPECT_EQ(snapshot.size(), c.readable) << c.name;
            EXPECT_TRUE(snapshot == image.substr(0, c.readable)) << c.name;
            EXPECT_EQ(game.openHandles(), 0u) << c.name;
        }
    }
}

TEST_F(GameAccess, WritesAreCutOrPaddedToTheByteCount) {
    ServeGame(std::string(0x100, '\xEE'));
    const struct {
        std::string text;
        std::int32_t count;
        std::string written;
    } cases[] = {
        {"10.0.0.7X", 15, std::string("10.0.0.7X") + std::string(6, '\0')},
        {"192.168.100.200:28", 15, "192.168.100.200"},
        {std::string("\x12\x34", 2), 1, "\x12"},
        {"", 3, std::string(3, '\0')},
    };
    for (const auto& c : cases) {
        game.writes.clear();
        game.image().assign(0x100, '\xEE');
        WriteGameMemory(0x400010, c.count, c.text);
        ASSERT_EQ(game.writes.size(), 1u) << c.text;
        EXPECT_EQ(game.writes[0].address, 0x400010u);
        EXPECT_EQ(game.writes[0].bytes, c.written) << c.text;
        EXPECT_EQ(game.image().substr(0x10, c.written.size()), c.written);
        // 0x400010 lands at offset 0x10 of the fake image, and the byte after the written ones
        // keeps its 0xEE, so nothing beyond count bytes is written.
        EXPECT_EQ(game.image()[0x10 + c.written.size()], '\xEE');
    }
    game.writes.clear();
    WriteGameMemory(0x400010, 0, "abc");
    // A count of zero or below writes nothing and leaves no handle open.
    WriteGameMemory(0x400010, -5, "abc");
    EXPECT_TRUE(game.writes.empty());
    EXPECT_EQ(game.openHandles(), 0u);
}

}  // namespace
