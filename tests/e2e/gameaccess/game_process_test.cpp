// The game access routines with the real Windows API against a running simulated game.
#include <gtest/gtest.h>
#include <windows.h>

#include "gameaccess/game_access.h"
#include "gameaccess/hex_conversions.h"
#include "gameaccess/pattern_search.h"
#include "platform/os/filesystem.h"
#include "platform/os/game_process_win32.h"
#include "platform/os/os_services_win32.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/support/win_process.h"
#include "tools/gamesim/game_image.h"

namespace {

using gamesim::Kind;
using gamesim::Target;

// A global environment's SetUp runs once before any test, so every Os() call below reaches the
// real Win32 services.
class Win32Environment : public ::testing::Environment {
  public:
    void SetUp() override { InstallWin32Services(); }
};
// Google Test takes ownership of the environment; the constant exists only so that registration
// happens during static initialisation.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Win32Environment);

std::wstring GamesimPath() {
    return ExeFolder() + L"gamesim.exe";
}

std::string TempFile(const std::string& name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return WideToAnsi(temp) + "pw_gameaccess_" + name;
}

// Sets the window texts that the game check would set for the kind.
void LookFor(Kind kind) {
    // An empty class stands for "any class": NHL 2004 does not require one, so its window under a
    // foreign class is still found.
    const gamesim::KindFormat& format = gamesim::FormatOf(kind);
    GameWindowTitle1 = format.title1;
    GameWindowTitle2 = format.title2;
    GameWindowClass = format.classRequired ? format.windowClass : "";
}

// One running simulated game; ended when the test ends.
class Gamesim {
  public:
    // Starts gamesim with the arguments and waits until its window shows title (1 or 2).
    Gamesim(Kind kind, int title, const std::wstring& args) {
        const gamesim::KindFormat& format = gamesim::FormatOf(kind);
        // Any kind other than Nhl09 is passed as nhl2004; the full line reads, for example,
        // "--game nhl09 --title 1 --class OtherGameClass".
        const std::wstring kindArg = kind == Kind::Nhl09 ? L"nhl09" : L"nhl2004";
        const std::wstring all =
            L"--game " + kindArg + L" --title " + std::to_wstring(title) + L" " + args;
        // window_ stays null when the start fails or the title does not show within 15 s, so each
        // test asserts window() before going on.
        if (!process_.Start(GamesimPath(), all)) return;
        window_ = WaitForWindow(Cp1252ToWide(title == 1 ? format.title1 : format.title2), 15000);
    }
    HWND window() const { return window_; }
    // Closes the window as a user would, so the game writes its dump; its exit code.
    DWORD Close() {
        // 999 is returned only if WaitExit reports success without setting the code; 998 means the
        // process was still running after 10 s.
        DWORD code = 999;
        // Posting WM_CLOSE instead of ending the process lets the game run its own close path,
        // which writes the dump.
        PostMessageW(window_, WM_CLOSE, 0, 0);
        if (!process_.WaitExit(10000, &code)) return 998;
        return code;
    }

  private:
    ChildProcess process_;
    HWND window_ = nullptr;
};

// The first match of the kind's pattern for target in the snapshot, and its capture.
std::int32_t Captured(const std::string& snapshot, Kind kind, Target target) {
    // Only the first pattern with this target is tried; if it does not match, the result is 0 even
    // when another pattern for the same target exists.
    for (const gamesim::CodePattern& pattern : gamesim::FormatOf(kind).patterns) {
        if (pattern.target != target) continue;
        TPattern record;
        // FindPattern returns a count above zero on a match, and the record then holds the address
        // that the matched code refers to.
        return FindPattern(snapshot, pattern.text, record) > 0 ? record.XasAddr : 0;
    }
    return 0;
}

std::string ReadGame(std::uint32_t address, std::size_t count) {
    // The buffer is sized to count, then cut to the bytes actually read, so a short read yields a
    // shorter string that fails the comparison.
    std::string bytes(count, ' ');
    const ProcessRef process = OpenGameProcess();
    if (!process) return {};
    bytes.resize(Os().game->ReadMemory(process, address, bytes.data(), count));
    Os().game->CloseProcess(process);
    return bytes;
}

std::string Text(const std::string& bytes) {
    // With no NUL the whole string is kept, because find returns npos.
    return bytes.substr(0, bytes.find('\0'));
}

TEST(GameWindow, FoundByEitherTitleAndTheRightClass) {
    const struct {
        const char* name;
        Kind kind;
        int title;
        const wchar_t* args;
        bool found;
    } cases[] = {
        {"NHL 09, title 1", Kind::Nhl09, 1, L"", true},
        {"NHL 09, title 2", Kind::Nhl09, 2, L"", true},
        {"NHL 09 with another class", Kind::Nhl09, 1, L"--class OtherGameClass", false},
        {"NHL 2004 with any class", Kind::Nhl2004, 2, L"--class SomeEngineWindow", true},
    };
    // Each case's game ends at the end of its iteration, so the next lookup sees only one
    // simulator window.
    for (const auto& c : cases) {
        Gamesim game(c.kind, c.title, c.args);
        ASSERT_TRUE(game.window()) << c.name;
        LookFor(c.kind);
        // With the other class, both the lookup and the existence check must fail, even though the
        // title matches.
        EXPECT_EQ(FindGameWindow(), c.found ? reinterpret_cast<WindowRef>(game.window()) : 0)
            << c.name;
        EXPECT_EQ(GameWindowExists(), c.found) << c.name;
    }
}

// Counts the processes opened through the real service.
class CountingGameProcess : public Win32GameProcess {
  public:
    // Counts each open, then delegates, so the real process is still used.
    ProcessRef OpenProcess(std::uint32_t processId) override {
        ++opens;
        return Win32GameProcess::OpenProcess(processId);
    }
    int opens = 0;
};

TEST(GameProcess, NoWindowOpensNoProcess) {
    CountingGameProcess counting;
    // For this test, the game service is the counting one, so opens from every entry point below
    // are seen.
    ScopedService<GameProcess> scoped(Os().game, &counting);
    LookFor(Kind::Nhl09);
    ASSERT_FALSE(GameWindowExists());
    EXPECT_EQ(OpenGameProcess(), 0u);
    EXPECT_EQ(ReadGameImage(), "");
    EXPECT_EQ(GetGameExePath(), "");
    // A write with no game window must also open nothing.
    WriteGameMemory(0x1400080, 15, "10.0.0.7");
    EXPECT_EQ(counting.opens, 0);
}

TEST(GameProcess, SnapshotOfTheWholeSpanOrItsReadableBeginning) {
    for (const Kind kind : {Kind::Nhl09, Kind::Nhl2004}) {
        for (const bool hideTail : {false, true}) {
            Gamesim game(kind, 1, hideTail ? L"--hide-tail" : L"");
            ASSERT_TRUE(game.window());
            LookFor(kind);
            const std::string snapshot = ReadGameImage();
            // --hide-tail leaves only the span up to kHiddenTailOffset readable, and the snapshot
            // is expected to stop there rather than fail.
            const std::size_t expected = hideTail ? gamesim::kHiddenTailOffset : GameImageSpan;
            ASSERT_EQ(snapshot.size(), expected) << hideTail;
            // From the planted code on the bytes are the image builder's; before it lies
            // the simulator's own program.
            const std::string built = gamesim::BuildImage(kind).substr(0, expected);
            EXPECT_TRUE(snapshot.compare(gamesim::kCodeOffset, std::string::npos, built,
                                         gamesim::kCodeOffset) == 0);
            // The snapshot begins at the simulator's executable header.
            EXPECT_EQ(snapshot.substr(0, 2), "MZ");
        }
    }
}

TEST(GameProcess, CapturedAddressesPointAtTheRunningGamesData) {
    const std::string script = TempFile("script.txt");
    // Each line is a step number, a field and its values; with --step-ms 40, step 5 arrives about
    // 200 ms after the start.
    ASSERT_TRUE(WriteWholeFile(script,
                               "0 home DET Detroit Red Wings\r\n"
                               "0 away TORO Toronto Maple Leafs\r\n"
                               "0 clock 1200\r\n"
                               "0 period 0\r\n"
                               "3 clock 1150\r\n"
                               "5 period 2\r\n"
                               "5 goals 3 1\r\n"));
    for (const Kind kind : {Kind::Nhl09, Kind::Nhl2004}) {
        const gamesim::KindFormat& format = gamesim::FormatOf(kind);
        Gamesim game(kind, 1, L"--step-ms 40 --script " + AnsiToWide(script));
        ASSERT_TRUE(game.window());
        LookFor(kind);
        const std::string snapshot = ReadGameImage();
        const std::uint32_t home = std::uint32_t(Captured(snapshot, kind, Target::HomeTeamRecord));
        ASSERT_EQ(home, gamesim::TargetAddress(kind, Target::HomeTeamRecord));
        EXPECT_EQ(Text(ReadGame(home, 32)), "Detroit Red Wings");
        // The abbreviation lies abbrOffset bytes into a record, and the away record follows the
        // home one at teamRecordSize.
        EXPECT_EQ(Text(ReadGame(home + format.abbrOffset, 4)), "DET");
        EXPECT_EQ(Text(ReadGame(home + format.teamRecordSize, 32)), "Toronto Maple Leafs");
        // Four letters fill the field, so no terminating NUL is stripped here.
        EXPECT_EQ(ReadGame(home + format.teamRecordSize + format.abbrOffset, 4), "TORO");

        // The steps go on by themselves; the last one stays.
        const std::uint32_t period = std::uint32_t(Captured(snapshot, kind, Target::Period));
        const std::uint32_t goals = std::uint32_t(Captured(snapshot, kind, Target::HomeGoals));
        const std::uint32_t clock = std::uint32_t(Captured(snapshot, kind, Target::Clock));
        // Waits up to 200 × 25 ms = 5 s for step 5 to set the period to 2.
        for (int i = 0; i < 200 && ReadGame(period, 1) != "\x02"; ++i)
            Sleep(25);
        EXPECT_EQ(ReadGame(period, 1), "\x02");
        EXPECT_EQ(ReadGame(goals, 1), "\x03");
        // The away count from "goals 3 1" sits 92 bytes after the home count.
        EXPECT_EQ(ReadGame(goals + 92, 1), "\x01");
        EXPECT_EQ(ReadGame(clock, 4), std::string("\x7E\x04\x00\x00", 4));  // 1150
    }
    DeleteFileAt(script);
}

TEST(GameProcess, WritesArePaddedOrCutAsTheGameSees) {
    const std::string dump = TempFile("dump.txt");
    DeleteFileAt(dump);
    Gamesim game(Kind::Nhl09, 1, L"--dump " + AnsiToWide(dump));
    ASSERT_TRUE(game.window());
    LookFor(Kind::Nhl09);
    const std::string snapshot = ReadGameImage();
    const std::uint32_t address = std::uint32_t(Captured(snapshot, Kind::Nhl09, Target::IpAddress));
    const std::uint32_t teams =
        std::uint32_t(Captured(snapshot, Kind::Nhl09, Target::DefaultTeams));
    ASSERT_NE(address, 0u);
    ASSERT_NE(teams, 0u);

    WriteGameMemory(address, 15, "AAAAAAAAAAAAAAA");
    // Only 9 of the 15 bytes are text; the other 6 are written as zeros over the A's, and the 16th
    // byte was never touched, which gives the 7 NULs expected below.
    WriteGameMemory(address, 15, "10.0.0.7X");                // padded over the A's
    WriteGameMemory(address + 16, 15, "192.168.100.200:28");  // cut after 15 bytes
    // A length of 1 writes 0x17 only; 0x18 is cut, which is why the dump shows 17000000.
    WriteGameMemory(teams, 1, "\x17\x18");
    WriteGameMemory(teams + 4, 1, "\x2A");
    ASSERT_EQ(game.Close(), 0u);

    const std::string ip =
        std::string("10.0.0.7X") + std::string(7, '\0') + "192.168.100.200" + std::string(1, '\0');
    const auto written = ReadWholeFile(dump);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, "IpAdress=" + BytesToHex(ip) + "\r\nDefaultTeams=170000002A000000\r\n");
    DeleteFileAt(dump);
}

TEST(GameProcess, ExePathIsTheGamesOwn) {
    Gamesim game(Kind::Nhl2004, 2, L"");
    ASSERT_TRUE(game.window());
    LookFor(Kind::Nhl2004);
    const std::string path = GetGameExePath();
    // Case is ignored because the path the game reports and the path built here may differ only in
    // letter case.
    EXPECT_EQ(CompareStringOrdinal(AnsiToWide(path).c_str(), -1, GamesimPath().c_str(), -1, TRUE),
              CSTR_EQUAL)
        << path;
}

}  // namespace
