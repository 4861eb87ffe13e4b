// Which game runs, its constants, its install folder and the game state panel.
#include "app/main_window.h"
#include "app/game_kinds.h"
#include "app/main_module_state.h"
#include "app/settings_keys.h"
#include "gameaccess/game_access.h"
#include "platform/os/filesystem.h"
#include "platform/os/filesystem.h"
#include "platform/os/program_error.h"
#include "tests/unit/app/game_fixture.h"

namespace {

using namespace gamesim;
using GameDetection = GameFixture;

TEST_F(GameDetection, KindFromTheWindowsThatExist) {
    // Each case lists the windows present. The first kind's title counts only with class
    // WINCLASS1, while the other kind's title counts under any class, even an empty one. When both
    // are present the first kind wins, and a title without the byte before the number matches
    // nothing.
    const struct {
        std::vector<std::pair<std::string, std::string>> windows;  // class, title
        std::string kind;
    } cases[] = {
        {{{"WINCLASS1", "NHL\xAE 09"}}, "NHL09"},
        {{{"WINCLASS1", "NHL\x99 09"}}, "NHL09"},
        {{{"OtherClass", "NHL\x99 09"}}, ""},
        {{{"AnyClass", "NHL\x99 2004"}}, "NHL2004"},
        {{{"", "NHL\xAE 2004"}}, "NHL2004"},
        {{{"X", "NHL\xAE 2004"}, {"WINCLASS1", "NHL\xAE 09"}}, "NHL09"},
        {{{"WINCLASS1", "NHL 09"}}, ""},
    };
    for (const auto& c : cases) {
        game.RemoveWindows();
        for (const auto& [cls, title] : c.windows) game.AddWindow(cls, title);
        // Detection also stores the kind in the state and sets the window title and class globals
        // checked below.
        EXPECT_EQ(DetectGameKind(), c.kind) << c.windows[0].second;
        EXPECT_EQ(MainState().GameKind, c.kind);
        // With no game found the window texts are NHL 2004's.
        EXPECT_EQ(GameWindowTitle1, c.kind == "NHL09" ? "NHL\xAE 09" : "NHL\xAE 2004");
        EXPECT_EQ(GameWindowClass, c.kind == "NHL09" ? "WINCLASS1" : "");
    }
}

TEST_F(GameDetection, ConstantsFollowTheKindAndStayWhenTheGameGoes) {
    Start();
    const MainModuleState& s = MainState();
    EXPECT_EQ(s.LogVersionTag, 0);
    EXPECT_EQ(s.TdbFileName, "");
    EXPECT_EQ(s.GameInstallDir, "\\");  // no game, no stored executable

    RunGame(Kind::Nhl2004);
    // Once checkwindow finds the game, every per-kind constant checked below is set, and the
    // status panel and roster button follow.
    EXPECT_TRUE(Form1->checkwindow());
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Active NHL2004");
    EXPECT_TRUE(Form1->RzToolButton4.Enabled);
    EXPECT_EQ(s.LogVersionTag, 2104);
    EXPECT_EQ(s.LogVersionTag09, 2109);
    EXPECT_EQ(s.LogVersionTag04, 2104);
    EXPECT_EQ(s.LastTeamIndex, 93);
    EXPECT_EQ(s.TdbFileName, "nhl2004PC.tdb");
    EXPECT_EQ(s.ExhWord, "NHL 2004 Exh");
    EXPECT_EQ(s.TeamRecordSize, 1704);
    EXPECT_EQ(s.AbbrOffset, 28);
    EXPECT_EQ(s.SettingsOffset, 156);
    EXPECT_EQ(s.GameInstallDir, dir.path() + "/Game\\");
    EXPECT_EQ(s.DbVivPath, dir.path() + "/Game\\db\\db.viv");
    EXPECT_EQ(s.TdbTempFile, s.TempDir + "nhl2004PC.tdb");

    // After the game closes, the kind clears but the constants keep the last game's values; the
    // status goes inactive, the roster button is disabled and the period label loses its number.
    CloseGame();
    Form1->Label1.Caption = "Now in Game Period #:3";
    EXPECT_FALSE(Form1->checkwindow());
    EXPECT_EQ(s.GameKind, "");
    EXPECT_EQ(s.LastTeamIndex, 93);
    EXPECT_EQ(s.TdbFileName, "nhl2004PC.tdb");
    EXPECT_EQ(GameWindowTitle2, "NHL\x99 2004");
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Not Active");
    EXPECT_FALSE(Form1->RzToolButton4.Enabled);
    EXPECT_EQ(Form1->Label1.Caption, "Now in Game Period #:");
}

TEST_F(GameDetection, InstallFolderFromItsSources) {
    CreateFolder(dir / "Exe");
    CreateFolder(dir / "Exe/db");
    WriteWholeFile(dir / "Exe/db/db.viv", "");
    WriteWholeFile(dir / "Exe/nhl.exe", "MZ");
    CreateFolder(dir / "Stored");
    const std::string game = dir.path() + "/Game";
    // Each case sets the folder's possible sources and the expected result. The registry's Install
    // Dir comes first and gains a trailing backslash. When that folder does not exist, the running
    // executable's folder is used, then the stored executable's folder, and otherwise just a
    // backslash. A short name counts only if it expands to a long path. The note always records
    // the registry text as it is.
    const struct {
        std::string registry;     // "Install Dir" of the running game
        std::string exePath;      // the running game's executable
        std::string storedExe;    // ExeName09 as stored in the settings
        std::string folder;       // the result
        std::string folderNote;   // NHL_Folder.txt
    } cases[] = {
        {game + "\\", "", "", game + "\\", "NHL Folder: " + game + "\\\r\n"},
        {game, "", "", game + "\\", "NHL Folder: " + game + "\r\n"},
        {dir / "Empty\\", dir / "Exe\\nhl.exe", "", dir / "Exe\\", "NHL Folder: " + dir / "Empty\\\r\n"},
        {"", "", dir / "Stored\\nhl2009.exe", dir / "Stored\\", "NHL Folder: \r\n"},
        {"", "", "", "\\", "NHL Folder: \r\n"},
        {dir / "GAME~1", "", "", game + "\\", "NHL Folder: " + dir / "GAME~1" + "\r\n"},
        {dir / "GONE~1", "", "", "\\", "NHL Folder: " + dir / "GONE~1" + "\r\n"},
    };
    // Only GAME~1 has a long form; GONE~1 expands to nothing.
    desktop.longPaths[dir / "GAME~1"] = game;
    for (const auto& c : cases) {
        Stop();
        // Stopping first lets each case start the program with its own stored name, registry entry
        // and executable path.
        SetOption(settings::kExeName09, c.storedExe);
        RunGame(Kind::Nhl09);
        registry.Set(RegRoot::LocalMachine, "SOFTWARE\\EA SPORTS\\NHL 09", "Install Dir",
                     c.registry);
        this->game.exePath = c.exePath;
        Start();
        EXPECT_EQ(Form1->GetNHLPath(), c.folder) << c.registry << " " << c.storedExe;
        EXPECT_EQ(Read("NHL_Folder.txt"), c.folderNote);
    }
}

TEST_F(GameDetection, ANoteThatCannotBeWrittenLeavesTheCheckAsItWas) {
    RunGame(Kind::Nhl09);
    Start();
    const std::string folder = Form1->GetNHLPath();
    ASSERT_TRUE(DeleteFileAt(dir / "NHL_Folder.txt"));
    // Replacing the note with a folder makes its write fail; the check must still succeed and keep
    // the folder it found.
    ASSERT_TRUE(CreateFolder(dir / "NHL_Folder.txt"));  // a folder where the file should go
    EXPECT_TRUE(Form1->checkwindow());
    EXPECT_EQ(Form1->GetNHLPath(), folder);
    EXPECT_EQ(MainState().GameInstallDir, folder);
    EXPECT_TRUE(DirectoryExists(dir / "NHL_Folder.txt"));
}

}  // namespace
