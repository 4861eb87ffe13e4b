// The address search: one snapshot of the game's image, the game kind's eleven code patterns
// searched in it, and the data addresses read out of the instructions they match.
#include "app/main_window.h"
#include "app/game_kinds.h"
#include "app/main_module_state.h"
#include "gameaccess/game_access.h"
#include "gameaccess/hex_conversions.h"
#include "gameaccess/pattern_search.h"
#include "platform/os/dialogs.h"

namespace {

constexpr std::int32_t kAwayGoalsAfterHome = 92;

// What belongs to one detected game: a search (also one in mid-match, after a failed read)
// starts the match's records and announcements afresh.
void ResetMatchState(MainModuleState& state) {
    state.ClearMatchRecords();
    state.PeriodAnnouncePending = {};
    state.HttpPeriodAnnouncePending = {};
    state.IrcStartPending = false;
    state.HttpStartPending = false;
    state.IrcBannerSent = false;
    state.HttpGameStarted = false;
}

// Either member of a pair the search tests: 0 or below counts as not found.
bool Missing(std::int32_t address) {
    return address <= 0;
}

}  // namespace

void TForm1::findaddresses() {
    MainModuleState& state = MainState();
    ResetMatchState(state);
    const GameKindConstants* game = ConstantsOf(state.GameKind);
    if (!game) return;  // the callers search only right after the game window was found

    std::vector<TPattern> records;
    {
        // All eleven in one walk over the snapshot, each with the result it would have alone;
        // the snapshot is let go as soon as the search is done.
        const std::string image = ReadGameImage();
        FindPatterns(image, std::vector<std::string>(game->Patterns.begin(), game->Patterns.end()),
                     records);
    }
    std::array<std::int32_t, 11> found{};
    for (size_t i = 0; i < found.size(); ++i) {
        if (records[i].Addr >= 1) found[i] = records[i].XasAddr;
    }
    const std::string exhHex = records[0].Addr >= 1 ? records[0].X : std::string();

    state.Exh = HexToBytes(exhHex);
    state.ExhName = state.ExhWord + state.Exh;
    TGameAddresses& a = state.GameAddresses;
    a.Rulesaddr = found[1];
    a.settingssaddr = int32_t(uint32_t(a.Rulesaddr) - uint32_t(game->SettingsOffset));
    a.AddrSummary = found[2];
    a.IpAdress = found[3];
    a.AddrEndOfGame = found[4];
    a.AddrHomeTeamName = found[5];
    a.AddrPlayerStat = found[6];
    a.AddrPeriodNumber = found[7];
    a.AddrPeriodTime = found[8];
    a.AddrHomeTeam = found[9];
    a.homegoal = found[10];
    a.awaygoal = int32_t(uint32_t(a.homegoal) + kAwayGoalsAfterHome);
    for (size_t field = 0; field < kTeamStatOffsets.size(); ++field) {
        a.TeamStatAddr[0][field] = int32_t(uint32_t(a.homegoal) + uint32_t(kTeamStatOffsets[field]));
        a.TeamStatAddr[1][field] = int32_t(uint32_t(a.awaygoal) + uint32_t(kTeamStatOffsets[field]));
    }

    const auto line = [](const char* name, std::int32_t value) {
        return std::string(name) + "=" + std::to_string(value);
    };
    Memo1.Lines = {
        "Exh=" + state.ExhName,
        line("Rulesaddr", a.Rulesaddr),
        line("settingssaddr", a.settingssaddr),
        line("AddrSummary", a.AddrSummary),
        line("AddrEndOfGame", a.AddrEndOfGame),
        line("AddrHomeTeamName", a.AddrHomeTeamName),
        line("AddrPlayerStat", a.AddrPlayerStat),
        line("AddrPeriodNumber", a.AddrPeriodNumber),
        line("AddrPeriodTime", a.AddrPeriodTime),
        line("AddrHomeTeam", a.AddrHomeTeam),
        line("homegoal", a.homegoal),
        line("IpAdress", a.IpAdress),
    };
    // A note for the user only: when it cannot be written the search goes on to its test.
    Memo1.SaveToFile("addr.txt");

    // The clock and the opponent's address field are not needed to follow a match.
    if (Missing(a.Rulesaddr) || Missing(a.settingssaddr) || Missing(a.AddrSummary) ||
        Missing(a.AddrEndOfGame) || Missing(a.AddrHomeTeamName) || Missing(a.AddrPlayerStat) ||
        Missing(a.AddrPeriodNumber) || Missing(a.AddrHomeTeam) || Missing(a.homegoal)) {
        Os().dialogs->ShowBox(Handle, "Pattern not found or invalid address", "Error",
                              MessageIcon::None);
    }
}
