// The online match setup window of the real program under Wine: the game started through the
// configured executable, or found running; the opponent's address and the default teams
// written into the simulated game, whose dump shows every byte written; and the way to the
// settings when no executable is set.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/control_ids.h"
#include "gameaccess/hex_conversions.h"
#include "matchsetup/match_setup_control_ids.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/support/screen_capture.h"
#include "tests/fixtures/game_database.h"
#include "tests/fixtures/viv_fixture.h"
#include "tools/gamesim/game_image.h"
#include "tools/gamesim/game_kinds.h"

namespace {

using namespace gamesim;

constexpr char kOpponents[] =
    "ace , 10.0.0.7, det\r\n"
    "x,bob,192.168.0.20,TOR\r\n"
    "two,fields\r\n"
    "carl,,10.0.0.9,nyr\r\n";

// What a click sends, posted: the handlers behind these buttons open windows and wait.
void PostClick(HWND window, int id) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// Picks the entry at index of a drop-down list as the user would.
void ChooseIndex(HWND dialog, int id, int index) {
    HWND list = GetDlgItem(dialog, id);
    SendMessageW(list, CB_SETCURSEL, WPARAM(index), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// The texts of all controls of a window, one after the other.
std::wstring AllTexts(HWND window) {
    std::wstring texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM lp) -> BOOL {
            *reinterpret_cast<std::wstring*>(lp) += WindowText(child) + L"\n";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

HWND GameWindow() {
    const KindFormat& format = FormatOf(Kind::Nhl09);
    return FindWindowW(nullptr, Cp1252ToWide(format.title1).c_str());
}

// Whatever simulated game the program started is closed when the test ends, so that its dump
// is written; one that will not close is ended.
struct GameCloser {
    ~GameCloser() { Close(); }
    static void Close() {
        HWND window = GameWindow();
        if (!window) return;
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
        PostMessageW(window, WM_CLOSE, 0, 0);
        if (process) {
            if (WaitForSingleObject(process, 10000) != WAIT_OBJECT_0) TerminateProcess(process, 1);
            CloseHandle(process);
        }
    }
};

// The game's database in its archive: eight teams whose list identifiers run against their
// record order (record i lists as 7 - i) and whose team numbers are 40 + i.
const char* const kTeamNames[][2] = {{"BOS", "Boston Bruins"},      {"COL", "Colorado Avalanche"},
                                     {"DAL", "Dallas Stars"},       {"DET", "Detroit Red Wings"},
                                     {"NYR", "New York Rangers"},   {"TOR", "Toronto Maple Leafs"},
                                     {"MTL", "Montreal Canadiens"}, {"CHI", "Chicago Blackhawks"}};
constexpr char kDetNumber = 40 + 3;
constexpr char kTorNumber = 40 + 5;

bool WriteGameDatabase(const std::string& gameFolder) {
    gamedb::Database db;
    db.game = gamedb::Game::Nhl09;
    for (int i = 0; i < 8; ++i) {
        db.teams.push_back({7 - i, 40 + i, kTeamNames[i][0], kTeamNames[i][0], kTeamNames[i][1]});
    }
    const auto image = tdbfixture::Build(gamedb::Build(db)).bytes;
    CreateDirectoryW(AnsiToWide(gameFolder + "db").c_str(), nullptr);
    return vivfixture::WriteArchive(gameFolder + "db\\db.viv",
                                    {{"nhl2009PC.tdb", std::string(image.begin(), image.end())}});
}

// The game's two default team bytes, read from its memory as the game would.
std::string DefaultTeams() {
    DWORD pid = 0;
    GetWindowThreadProcessId(GameWindow(), &pid);
    HANDLE process = OpenProcess(PROCESS_VM_READ, FALSE, pid);
    if (!process) return "(cannot open)";
    char bytes[8] = {};
    SIZE_T read = 0;
    const auto address = reinterpret_cast<const void*>(
        std::uintptr_t(TargetAddress(Kind::Nhl09, Target::DefaultTeams)));
    ReadProcessMemory(process, address, bytes, sizeof bytes, &read);
    CloseHandle(process);
    return std::string(bytes, read);
}

// The program's folder with the list of known opponents and the simulated game installed as
// the game is, under "Game\" as nhl2009.exe, starting from its options file.
class SetupFolder {
  public:
    SetupFolder(const std::wstring& name, const std::string& gameOptions)
        : program(name), game(WideToAnsi(program.Path()) + "Game\\") {
        WriteWholeFile(WideToAnsi(program.Path()) + "IP.cfg", kOpponents);
        CreateDirectoryW(AnsiToWide(game).c_str(), nullptr);
        WriteGameDatabase(game);
        CopyFileW((ExeFolder() + L"gamesim.exe").c_str(), AnsiToWide(Exe()).c_str(), FALSE);
        const std::string script = WideToAnsi(ExeFolder()) + "scripts\\nhl09_waiting.txt";
        WriteWholeFile(game + "gamesim_options.txt",
                       "--game\r\nnhl09\r\n--install\r\n" + game + "\r\n--script\r\n" + script +
                           "\r\n--mark-blocks\r\n--dump\r\n" + Dump() + "\r\n" + gameOptions);
    }
    std::string Exe() const { return game + "nhl2009.exe"; }
    std::string Dump() const { return game + "dump.txt"; }
    // The dump the game wrote as it closed.
    std::string TakeDump() const {
        GameCloser::Close();
        return ReadWholeFile(Dump()).value_or("(no dump)");
    }

    ProgramFolder program;
    std::string game;
};

std::string Markers(std::size_t count) {
    return std::string(count * 2, 'E');
}

// The window opened from the main window's "Start Game".
HWND OpenSetup(RunningProgram& program) {
    PostClick(program.Main(), ids::kStartGame);
    return WaitForClass(program.Process().pid(), L"TTweakForm1", 10000);
}

TEST(MatchSetup, GameNotRunningIsStartedWaitedForAndWritten) {
    GameCloser closer;
    SetupFolder folder(L"setup_start", "--window-delay-ms\r\n3000\r\n");
    folder.program.WriteIni("[Options]\r\nLanguage=English\r\nExeName09=" + folder.Exe() +
                            "\r\nOpponentIP=10.0.0.7\r\n");
    RunningProgram program(folder.program);
    ASSERT_TRUE(program.Started());
    HWND setup = OpenSetup(program);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(WindowText(setup), L"NHL08 Warmup Kit");
    RECT client{};
    GetClientRect(setup, &client);
    EXPECT_EQ(client.right, 232);
    EXPECT_EQ(client.bottom, 235);
    // The saved address picked its opponent from the list.
    EXPECT_EQ(ControlText(setup, ids::kOpponentNickName), L"ACE ");
    ChooseIndex(setup, ids::kMyTeamComboBox, 0);
    ChooseIndex(setup, ids::kOpponentTeamComboBox, 0);
    Click(setup, ids::kIamServer);

    const DWORD start = GetTickCount();
    PostClick(setup, ids::kSetBut);
    // The game shows its window three seconds after its start; Set waits about ten seconds,
    // searches the game's default teams and hands it the screen.
    ASSERT_TRUE(WaitUntil([] { return GameWindow() != nullptr; }, 20000));
    ASSERT_TRUE(WaitUntil(
        [] { return IsZoomed(GameWindow()) && GetForegroundWindow() == GameWindow(); }, 30000));
    EXPECT_GE(GetTickCount() - start, 9000u);
    EXPECT_TRUE(WaitHidden(setup, 5000));

    const auto options = folder.program.Options();
    EXPECT_EQ(options.at("OpponentNickName"), "ACE ");  // the file keeps the blank
    EXPECT_EQ(options.at("OpponentIP"), "10.0.0.7");
    EXPECT_EQ(options.at("MyTeam"), "0");
    EXPECT_EQ(options.at("OpponentTeam"), "0");
    const std::string dump = folder.TakeDump();
    EXPECT_EQ(dump.substr(0, dump.find("\r\n")),
              "IpAdress=" + BytesToHex("10.0.0.7") + std::string(14, '0') + Markers(17));
    const std::string teams = dump.substr(dump.find("DefaultTeams=") + 13, 16);
    EXPECT_EQ(teams.substr(2, 6), Markers(3));   // the home byte alone was written
    EXPECT_EQ(teams.substr(10, 6), Markers(3));  // and the away byte
    EXPECT_NE(teams.substr(0, 2), "EE");
    EXPECT_NE(teams.substr(8, 2), "EE");
    EXPECT_TRUE(program.CloseAndWait());
}

TEST(MatchSetup, GameRunningIsSearchedOnceThenWrittenAtOnce) {
    GameCloser closer;
    SetupFolder folder(L"setup_running", "");
    folder.program.WriteIni("[Options]\r\nLanguage=English\r\n");
    ChildProcess game;
    ASSERT_TRUE(game.Start(AnsiToWide(folder.Exe()), L"", AnsiToWide(folder.game)));
    ASSERT_TRUE(WaitUntil([] { return GameWindow() != nullptr; }, 20000));
    RunningProgram program(folder.program);
    ASSERT_TRUE(program.Started());

    const std::string serverTeams =
        std::string{kDetNumber, '\xEE', '\xEE', '\xEE', kTorNumber, '\xEE', '\xEE', '\xEE'};
    const std::string clientTeams =
        std::string{kTorNumber, '\xEE', '\xEE', '\xEE', kDetNumber, '\xEE', '\xEE', '\xEE'};
    for (int round = 0; round < 2; ++round) {
        HWND setup = OpenSetup(program);
        ASSERT_NE(setup, nullptr);
        if (round == 0) {
            // The team lists are the game's teams by list identifier: Chicago (0) first.
            EXPECT_EQ(SendMessageW(GetDlgItem(setup, ids::kMyTeamComboBox), CB_GETCOUNT, 0, 0), 8);
            Choose(setup, ids::kMyTeamComboBox, L"Detroit Red Wings");
            Choose(setup, ids::kOpponentNickName, L"BOB");
            EXPECT_EQ(ControlText(setup, ids::kIPEdit1), L"192.168.0.20");
            EXPECT_EQ(ControlText(setup, ids::kOpponentTeamComboBox), L"Toronto Maple Leafs");
            Click(setup, ids::kIamServer);  // checked: the user's team is the home team
            CreateDirectoryW((ExeFolder() + L"screens").c_str(), nullptr);
            Sleep(500);  // the box's new state painted
            EXPECT_TRUE(CaptureToBmp(ExeFolder() + L"screens\\match_setup.bmp", setup));
        } else {
            // The choices come back from the settings file.
            EXPECT_EQ(ControlText(setup, ids::kMyTeamComboBox), L"Detroit Red Wings");
            EXPECT_EQ(ControlText(setup, ids::kOpponentNickName), L"BOB");
            Click(setup, ids::kIamServer);  // unchecked: the teams change sides
        }
        ShowWindow(GameWindow(), SW_RESTORE);
        const DWORD start = GetTickCount();
        PostClick(setup, ids::kSetBut);
        ASSERT_TRUE(WaitUntil(
            [] { return IsZoomed(GameWindow()) && GetForegroundWindow() == GameWindow(); }, 8000));
        EXPECT_LT(GetTickCount() - start, 8000u);  // no wait for a game that runs
        EXPECT_TRUE(WaitHidden(setup, 5000));
        Sleep(500);  // whatever the program does after the setup has gone
        EXPECT_EQ(GetForegroundWindow(), GameWindow()) << "the focus stays with the game";
        EXPECT_EQ(BytesToHex(DefaultTeams()), BytesToHex(round == 0 ? serverTeams : clientTeams));
    }
    const std::string dump = folder.TakeDump();
    EXPECT_EQ(dump, "IpAdress=" + BytesToHex("192.168.0.20") + std::string(6, '0') + Markers(17) +
                        "\r\nDefaultTeams=" + BytesToHex(clientTeams) + "\r\n");
    EXPECT_TRUE(program.CloseAndWait());
}

TEST(MatchSetup, NoExecutableLeadsToTheSettings) {
    ProgramFolder folder(L"setup_no_exe");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    HWND setup = OpenSetup(program);
    ASSERT_NE(setup, nullptr);
    PostClick(setup, ids::kSetBut);
    HWND box = WaitForClass(program.Process().pid(), L"#32770", 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(AllTexts(box).find(L"Select NHLxxx.exe path."), std::wstring::npos);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    HWND settings = WaitForClass(program.Process().pid(), L"TForm4", 10000);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(WindowText(settings), L"Settings");
    EXPECT_TRUE(WaitHidden(setup, 5000));
    EXPECT_TRUE(program.CloseAndWait());
}

// In Russian, the longest captions, the buttons' too, keep room to their buttons' edges.
TEST(MatchSetup, RussianCaptionsFitTheirButtons) {
    ProgramFolder folder(L"setup_russian");
    folder.WriteIni("[Options]\r\nLanguage=Russian\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    HWND setup = OpenSetup(program);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(ControlText(setup, ids::kSetBut), L"Установить и в игру >>");
    Sleep(700);  // painted
    for (const int id : {ids::kSetBut, ids::kTweakCancel})
        EXPECT_GE(TextMargin(GetDlgItem(setup, id)), kLeastTextMargin) << id;
    CreateDirectoryW((ExeFolder() + L"screens").c_str(), nullptr);
    EXPECT_TRUE(CaptureToBmp(ExeFolder() + L"screens\\match_setup_ru.bmp", setup));
    Click(setup, ids::kTweakCancel);
    EXPECT_TRUE(WaitHidden(setup, 5000));
    EXPECT_TRUE(program.CloseAndWait());
}

}  // namespace
