// The roster check on the main window's model beside the simulated game: the game's database
// extracted from its archive, the user's exhibition save copied, both read and deleted, the
// roster grid and the player ids filled; and what a missing or unusable save leaves.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "matchdata/game_libraries.h"
#include "platform/os/filesystem.h"
#include "platform/os/locale_texts.h"
#include "tests/fixtures/game_database.h"
#include "tests/fixtures/viv_fixture.h"
#include "tests/unit/app/game_fixture.h"
#include "tests/unit/support/linked_libraries.h"

namespace {

using namespace gamesim;
using gamedb::Game;

// Only the comma decimal separator matters in these tests; the date and time texts come back
// empty.
class CommaLocale : public LocaleTexts {
  public:
    std::string ShortDate(const LocalDateTime&) override { return {}; }
    std::string LongTime(const LocalDateTime&) override { return {}; }
    char DecimalSeparator() override { return ','; }
};

// What the grid looked like whenever the archive was asked for the database.
std::vector<bool> g_gridVisibleAtExtraction;
// Records the grid's visibility at each database extraction, then forwards to the real ExportFile
// so the check still gets its file.
int32_t ARC_CALL SpyExportFile(const char* archive, const char* name, const char* out, int32_t f) {
    g_gridVisibleAtExtraction.push_back(Form1->PlayerGrid.Visible());
    return ExportFile(archive, name, out, f);
}

class CheckRoster : public GameFixture {
  protected:
    // Binds the real archive and database libraries, creates the Documents folder and points the
    // Personal shell folder entry at it; the save paths checked below all lie under that folder.
    void SetUp() override {
        BindLinkedLibraries();
        CreateFolder(documents);
        registry.Set(RegRoot::CurrentUser,
                     "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                     "Personal", documents);
    }
    // The game's archive with the base database, the user's save, and the lineups in memory.
    // Without the four bytes after the save names in the game's image, the save is named by
    // the game's word alone.
    void Prepare(Kind k, bool exhFound = true) {
        const Game game = k == Kind::Nhl09 ? Game::Nhl09 : Game::Nhl2004;
        const std::string tdb = k == Kind::Nhl09 ? "nhl2009PC.tdb" : "nhl2004PC.tdb";
        // The archive holds the simulated base database, built as a tdb image, next to a decoy
        // entry, so the check has to extract the entry by the kind's tdb name.
        const auto image = tdbfixture::Build(gamedb::Build(gamedb::SimulatedBase(game))).bytes;
        ASSERT_TRUE(vivfixture::WriteArchive(
            dir / "Game/db/db.viv",
            {{"decoy.tdb", "decoy"}, {tdb, std::string(image.begin(), image.end())}}));
        const std::string folder = k == Kind::Nhl09 ? "/NHL09" : "/NHL 2004";
        CreateFolder(documents + folder);
        if (k == Kind::Nhl2004) CreateFolder(documents + folder + "/DB");
        // One kind keeps its save directly in its folder and the other in a DB subfolder; without
        // exhFound the file gets no suffix, matching the bare name the check then falls back to.
        savePath = documents + folder + (k == Kind::Nhl09 ? "/" : "/DB/") +
                   (k == Kind::Nhl09 ? "exhibition" : "NHL 2004 Exh") +
                   (exhFound ? kExhibitionSuffix : "");
        ASSERT_TRUE(tdbfixture::WriteFile(savePath, gamedb::Build(gamedb::SimulatedSave(game))));
        RunGame(k);
        // Spoiling pattern 0 is what removes the four bytes, because the save-name suffix is then
        // not found.
        if (!exhFound) this->game.image()[CodePlacements(k)[0].offset] = '\xCC';
        Set("home DET Detroit Red Wings\naway TOR Toronto Maple Leafs\nperiod 0\nclock 1000\n"
            "goals 1 0\nend 1");
        if (k == Kind::Nhl2004) Set("end 0");
        // Each lineup's names are written into the game's team records, home team first, so the
        // grid's name column can be compared with the lineups.
        for (bool home : {true, false}) {
            for (const gamedb::Shown& p : gamedb::SimulatedLineup(game, home)) {
                PutName(home, p.slot, p.first, p.last);
            }
        }
        StartAndShow();
        Tick();
    }
    void PutName(bool home, int slot, const std::string& first, const std::string& last) {
        const KindFormat& f = FormatOf(kind);
        // The offset into the image is the home team record's address less kImageBase, one more
        // record for the away team, then the name field of the 1-based slot. For example, away
        // slot 3 lies teamRecordSize + playerNameOffset + 2 * playerNameStride past the home
        // record.
        const std::uint32_t at = TargetAddress(kind, Target::HomeTeamRecord) - kImageBase +
                                 (home ? 0 : f.teamRecordSize) + f.playerNameOffset +
                                 f.playerNameStride * std::uint32_t(slot - 1);
        // Each name field is 32 bytes: the first name starts at byte 0, the last name at byte 16,
        // and the rest is zero.
        std::string bytes(32, '\0');
        bytes.replace(0, first.size(), first);
        bytes.replace(16, last.size(), last);
        game.image().replace(at, 32, bytes);
    }
    std::vector<std::string> Column(const GridModel& grid, int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r < grid.RowCount(); ++r)
            cells.push_back(grid.Cells(col, r));
        return cells;
    }
    const MainModuleState& s = MainState();
    std::string documents = dir / "Documents";
    std::string savePath;
};

TEST_F(CheckRoster, FillsTheRosterFromTheDatabaseAndTheSave) {
    Prepare(Kind::Nhl09);
    // RzToolButton3 starts disabled, and a check that succeeds enables it.
    ASSERT_FALSE(Form1->RzToolButton3.Enabled);
    Form1->RzToolButton4.OnClick();
    const GridModel& grid = Form1->PlayerGrid;
    EXPECT_EQ(grid.Cells(23, 0), "Height, cm");
    // Home slots before away slots; the save's own player on TOR's slot 5.
    EXPECT_EQ(Column(grid, 0),
              (std::vector<std::string>{"LIDSTROM NICKLAS", "DATSYUK PAVEL", "ZETTERBERG HENRIK",
                                        "HOSSA MARIAN", "OSGOOD CHRIS", "ANTROPOV NIK",
                                        "BLAKE JASON", "PONIKAROVSKY ALEXEI", "STAJAN MATT",
                                        "HAGMAN NIKLAS", "TOSKALA VESA"}));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"DET", "DET", "DET", "DET", "DET", "TOR",
                                                         "TOR", "TOR", "TOR", "TOR", "TOR"}));
    EXPECT_EQ(grid.Cells(21, 1), "6'2\"");  // the save's body: HEIG 20, WEIG 50
    EXPECT_EQ(grid.Cells(24, 1), "90.7");
    EXPECT_EQ(grid.Cells(4, 1), "90");  // the save's rating
    EXPECT_EQ(grid.Cells(2, 8), "Goalie");
    for (const gamedb::Shown& p : gamedb::SimulatedLineup(Game::Nhl09, false)) {
        // The away slots' ids land in PlayerStat column 12 from row 21 on, so away slot n is row
        // 20 + n.
        EXPECT_EQ(Form1->PlayerStat.Cells(12, 20 + p.slot), std::to_string(p.id)) << p.last;
    }
    EXPECT_EQ(Form1->PlayerStat.Cells(12, 1), "1000");
    EXPECT_EQ(Form1->PlayerStat.Cells(12, 6), "");  // an empty slot
    EXPECT_TRUE(Form1->RzToolButton3.Enabled);

    // The folder keeps the fixture's forward slashes and gains a trailing backslash, while the
    // save path is joined with backslashes.
    EXPECT_EQ(s.GameFolder, dir.path() + "/Game\\");
    EXPECT_EQ(s.ExhSavePath, documents + "\\NHL09\\exhibition.exh");
    EXPECT_EQ(Read("exhibition.txt"), "exhibition.exh: " + s.ExhSavePath + "\r\n");
    // The extracted database and the copied save both go to TempDir, and a successful read deletes
    // both.
    EXPECT_TRUE(ListFileNames(s.TempDir).empty());  // both copies deleted
    EXPECT_TRUE(FileExists(savePath));              // the user's own save untouched
}

TEST_F(CheckRoster, Nhl2004ReadsItsSaveFolderAndShowsTheUsersDecimalSeparator) {
    CommaLocale comma;
    ScopedService<LocaleTexts> locale(Os().locale, &comma);
    Prepare(Kind::Nhl2004);
    Form1->RzToolButton4.OnClick();
    EXPECT_EQ(s.ExhSavePath, documents + "\\NHL 2004\\DB\\NHL 2004 Exh.exh");
    EXPECT_EQ(Read("NHL 2004 Exh.txt"), "NHL 2004 Exh.exh: " + s.ExhSavePath + "\r\n");
    // Ten players below the titles row, against eleven for the other kind.
    ASSERT_EQ(Form1->PlayerGrid.RowCount(), 11);
    EXPECT_EQ(Form1->PlayerGrid.Cells(0, 1), "LIDSTROM NICKLAS");
    EXPECT_EQ(Form1->PlayerGrid.Cells(4, 1), "90");      // CPAI's rating
    EXPECT_NE(Form1->PlayerGrid.Cells(21, 1), "6'2\"");  // never CPBT's body
    // Column 23 is the height in centimetres, shown with the locale's decimal separator.
    EXPECT_NE(Form1->PlayerGrid.Cells(23, 1).find(','), std::string::npos);
}

TEST_F(CheckRoster, WithoutTheFourBytesTheSaveNamedByTheGamesWordAloneIsRead) {
    // Each pass stops the program and closes the game, so Prepare starts afresh for its kind.
    for (const Kind k : {Kind::Nhl09, Kind::Nhl2004}) {
        Stop();
        CloseGame();
        Prepare(k, false);
        Form1->RzToolButton4.OnClick();
        const std::string word = k == Kind::Nhl09 ? "exhibition" : "NHL 2004 Exh";
        // With no suffix found, Exh stays empty, and the save path, the note and the copied save
        // all use the bare word.
        EXPECT_EQ(s.Exh, "");
        EXPECT_EQ(s.ExhSavePath, documents + (k == Kind::Nhl09 ? "\\NHL09\\" : "\\NHL 2004\\DB\\") +
                                     word);
        EXPECT_EQ(Read(word + ".txt"), word + ": " + s.ExhSavePath + "\r\n");
        ASSERT_EQ(Form1->PlayerGrid.RowCount(), k == Kind::Nhl09 ? 12 : 11) << word;
        EXPECT_EQ(Form1->PlayerGrid.Cells(4, 1), "90");  // the save's rating
        EXPECT_TRUE(Form1->RzToolButton3.Enabled);
        EXPECT_TRUE(ListFileNames(s.TempDir).empty()) << word;
    }
}

TEST_F(CheckRoster, WithoutASaveTheGridKeepsItsTitlesAndTheCopiesStay) {
    Prepare(Kind::Nhl09);
    // The save is deleted after the start, so the check finds the database but no save.
    DeleteFileAt(savePath);
    Form1->RzToolButton4.OnClick();
    EXPECT_EQ(Form1->PlayerGrid.RowCount(), 2);
    EXPECT_EQ(Form1->PlayerGrid.Cells(0, 0), "Player Name");
    EXPECT_EQ(Form1->PlayerGrid.Cells(0, 1), "");
    EXPECT_EQ(Column(Form1->PlayerStat, 12), std::vector<std::string>(40));
    EXPECT_FALSE(Form1->RzToolButton3.Enabled);
    EXPECT_EQ(Read("exhibition.txt"), "exhibition.exh: " + s.ExhSavePath + "\r\n");
    // Without a save, the extracted database copy stays in TempDir, and the grid keeps only its
    // titles row and one empty row.
    EXPECT_EQ(ListFileNames(s.TempDir), std::vector<std::string>{"nhl2009PC.tdb"});
}

TEST_F(CheckRoster, CopiesLeftByAnEarlierCheckAreNeverRead) {
    Prepare(Kind::Nhl09);
    DeleteFileAt(savePath);
    Form1->RzToolButton4.OnClick();  // leaves the database copy
    // A copy of the database is put under the save's name in TempDir and the archive is broken, so
    // a check that read leftover copies would fill the grid; this check must instead remove them.
    ASSERT_TRUE(CopyFileReplacing(s.TdbTempFile, s.TempDir + s.ExhName));  // a stale "save"
    ASSERT_TRUE(WriteWholeFile(dir / "Game/db/db.viv", "damaged"));
    Form1->RzToolButton4.OnClick();
    EXPECT_EQ(Form1->PlayerGrid.RowCount(), 2);
    EXPECT_EQ(Form1->PlayerGrid.Cells(0, 1), "");
    EXPECT_TRUE(ListFileNames(s.TempDir).empty());
}

TEST_F(CheckRoster, UnusableExhBytesCountAsAMissingSave) {
    Prepare(Kind::Nhl09);
    // The values are a path escape, wildcard characters, a short suffix, a suffix with a control
    // byte and a long suffix; each must count as no save.
    for (const std::string& exh : {std::string("\\..\\"), std::string("a*?b"), std::string(".ex"),
                                   std::string(".e\x01h", 4), std::string(".exhx")}) {
        MainState().Exh = exh;
        MainState().ExhName = "exhibition" + exh;
        // A save under that name, where the file system can hold one.
        tdbfixture::WriteFile(documents + "/NHL09/exhibition" + exh,
                              gamedb::Build(gamedb::SimulatedSave(Game::Nhl09)));
        Form1->RzToolButton4.OnClick();
        EXPECT_EQ(Form1->PlayerGrid.RowCount(), 2) << exh;
        EXPECT_FALSE(Form1->RzToolButton3.Enabled);
        // For each bad suffix the database is still extracted, but no save is copied.
        EXPECT_EQ(ListFileNames(s.TempDir), std::vector<std::string>{"nhl2009PC.tdb"}) << exh;
    }
}

TEST_F(CheckRoster, TheEndOfAMatchHidesTheRosterWhileItIsChecked) {
    Prepare(Kind::Nhl09);
    // The bound ExportFile is swapped for the spy and the bound table is restored after the click,
    // so later tests use the real libraries.
    GameLibraries spied = Libraries();
    spied.ExportFile = &SpyExportFile;
    const GameLibraries bound = Libraries();
    Libraries() = spied;
    g_gridVisibleAtExtraction.clear();
    Tick();  // armed
    Set("end 0");
    // This tick ends the armed match and runs a check of its own while the grid is hidden; the
    // click's check runs with the grid visible, which gives false then true.
    Tick();
    Form1->RzToolButton4.OnClick();
    Libraries() = bound;
    EXPECT_EQ(g_gridVisibleAtExtraction, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Form1->PlayerGrid.Visible());
    EXPECT_EQ(Form1->PlayerGrid.RowCount(), 12);
}

}  // namespace
