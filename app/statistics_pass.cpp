// The statistics pass: the rules, team statistics, player statistics and game summary grids
// rebuilt from the game's memory, and the live reports told of a new summary row.
#include "app/game_memory_reads.h"
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "gameaccess/game_access.h"
#include "matchdata/block_reads.h"
#include "matchdata/game_summary.h"
#include "matchdata/player_statistics.h"
#include "matchdata/rules_decoding.h"
#include "matchdata/team_statistics.h"
#include "reporting/summary_compare.h"

namespace {

// Every read is a ReadNHLMem call of its own: the game opened and closed each time.
class ReadNHLMemReads : public GameMemorySource {
  public:
    explicit ReadNHLMemReads(TForm1& form) : form_(form) {}
    std::int32_t Read(std::uint32_t address, std::uint32_t count, std::string& out) override {
        return form_.ReadNHLMem(address, count, out);
    }

  private:
    TForm1& form_;
};

std::uint32_t U32(std::int32_t address) {
    return std::uint32_t(address);
}

// The rules block and the settings block through one handle, opened for these two reads.
RulesBlocks ReadRulesBlocks(std::uint32_t rulesBytes) {
    const TGameAddresses& a = MainState().GameAddresses;
    const GameProcessHandle process;
    ProcessReads reads(process.get());
    RulesBlocks blocks;
    blocks.rulesRead = std::uint32_t(reads.Read(U32(a.Rulesaddr), rulesBytes, blocks.rules));
    blocks.settingsRead =
        std::uint32_t(reads.Read(U32(a.settingssaddr), kSettingsBytes, blocks.settings));
    return blocks;
}

}  // namespace

void TForm1::readrules09() {
    FillRulesGrid09(RulesGrid, ReadRulesBlocks(kRulesBytes09));
}

void TForm1::readrules04() {
    FillRulesGrid04(RulesGrid, ReadRulesBlocks(kRulesBytes04));
}

void TForm1::readstat() {
    StatisticsPass(true);
}

void TForm1::readstatValueByValue() {
    StatisticsPass(false);
}

void TForm1::StatisticsPass(bool inBlocks) {
    MainModuleState& state = MainState();
    const TGameAddresses& a = state.GameAddresses;

    SummaryContext summary;
    summary.homeAbbr = state.HomeAbbr;
    summary.awayAbbr = state.AwayAbbr;
    summary.penalties = PenaltyNames(state.GameKind);

    if (state.GameKind == "NHL09") readrules09();
    if (state.GameKind == "NHL2004") readrules04();

    // In blocks, one handle serves the team and player values and the summary walk; the values
    // keep ReadNHLMem's effect on the game state panel.
    const GameProcessHandle passProcess(inBlocks ? OpenGameProcess() : 0);
    GameMemoryReads passReads(StatusBar1.Panels[1], passProcess.get());
    BlockReads valueBlocks(passReads);
    ReadNHLMemReads eachValue(*this);
    GameMemorySource& values = inBlocks ? static_cast<GameMemorySource&>(valueBlocks) : eachValue;

    FillStatGrid(StatGrid, values, U32(a.homegoal), U32(a.awaygoal), state.HomeAbbr,
                 state.AwayAbbr);
    PlayerLayout layout;
    layout.nhl09 = state.GameKind != "NHL2004";
    layout.homeTeamRecord = U32(a.AddrHomeTeamName);
    layout.teamRecordSize = U32(state.TeamRecordSize);
    layout.nameOffset = U32(state.PlayerNameOffset);
    layout.nameStride = U32(state.PlayerNameStride);
    layout.playerStats = U32(a.AddrPlayerStat);
    layout.statRecordSize = U32(state.PlayerStatRecordSize);
    FillPlayerStat(PlayerStat, values, layout, state.HomeAbbr, state.AwayAbbr, summary.names);

    // The copies hold the summary of the previous pass, whatever the reporting state.
    importGridToGrid(SummaryGridForIRC, SummaryGrid);
    importGridToGrid(SummaryGridForHTTP, SummaryGrid);

    // The walk's handle stays open until the reports are done, also when one raises an error.
    const GameProcessHandle walkProcess(inBlocks ? 0 : OpenGameProcess());
    ProcessReads walkReads(inBlocks ? passProcess.get() : walkProcess.get());
    BlockReads walkBlocks(walkReads);
    GameMemorySource& events = inBlocks ? static_cast<GameMemorySource&>(walkBlocks) : walkReads;
    FillSummaryGrid(SummaryGrid, events, U32(a.AddrSummary), summary);

    if (IrcReporting() && !compareGridToGrid(SummaryGrid, SummaryGridForIRC))
        SaytoIRCAboutNewEvent(SummaryGrid);
    if (state.HttpLive && state.HttpGameStarted &&
        !compareGridToGrid(SummaryGrid, SummaryGridForHTTP))
        SaytoHTTPAboutNewEvent(SummaryGrid);
}
