/*
 * Holds the two games' constant tables and the two lookups over them: ConstantsOf maps a kind text
 * to its table, and DetectGameKind tests each game's window texts in turn. Each table is filled
 * positionally in the field order of GameKindConstants, so a new field must go into both tables at
 * the same place.
 */
#include "app/game_kinds.h"

#include "app/main_module_state.h"
#include "gameaccess/game_access.h"

namespace {

// Patterns whose code both games share.
constexpr char kSaveNameStrings[] = "2E706C61000000002E73656100000000XXXXXXXX";
constexpr char kSummaryCode[] = "0FBFC88B4424049956BE3C000000F7FE8D0CCDXXXXXXXX";
constexpr char kPeriodCode[] = "33C066813DXXXXXXXXFF000F94C0C3";
constexpr char kGoalCode[] = "66FF41188BD083F0016BD25C66FF82XXXXXXXX";

// Points the global window texts at this kind's; DetectGameKind calls it before each window test.
void UseWindowTexts(const GameKindConstants& kind) {
    GameWindowTitle1 = kind.GameWindowTitle1;
    GameWindowTitle2 = kind.GameWindowTitle2;
    GameWindowClass = kind.GameWindowClass;
}

}  // namespace

// In field order, 161 is LastTeamIndex and 100 the SettingsOffset, so for this game settingssaddr
// lies 100 below Rulesaddr.
const GameKindConstants kNhl09 = {
    "NHL09",
    "NHL\xAE 09",
    "NHL\x99 09",
    "WINCLASS1",
    kLogVersionTag09,
    "nhl2009PC.tdb",
    "exhibition",
    161,
    "SOFTWARE\\EA SPORTS\\NHL 09",
    1932,
    48,
    212,
    84,
    32,
    100,
    {
        kSaveNameStrings,
        "89BEF0000000C686D600000000A1XXXXXXXX",
        kSummaryCode,
        "881DNNNNNNNNC705MMMMMMMMFFFFFFFF6A105768XXXXXXXX",
        "83E0FB251CFFFFFF83E0E78935LLLLLLLL8935MMMMMMMMC705XXXXXXXX01000000",
        "B80100000069C08C07000005XXXXXXXXC20800",
        "8D14B66A408D8424D80000008D349750C1E60568LLLLLLLL81C6XXXXXXXX",
        kPeriodCode,
        "6683F80275NN66813DXXXXXXXX2C01",
        "83F81E5674NN83F81F74MM0FB705XXXXXXXX",
        kGoalCode,
    },
};

const GameKindConstants kNhl2004 = {
    "NHL2004",
    "NHL\xAE 2004",
    "NHL\x99 2004",
    "",
    kLogVersionTag04,
    "nhl2004PC.tdb",
    "NHL 2004 Exh",
    93,
    "SOFTWARE\\EA SPORTS\\NHL 2004",
    1704,
    28,
    164,
    76,
    20,
    156,
    {
        kSaveNameStrings,
        "568B7424088B068D4C24085156FF5020A1XXXXXXXX",
        kSummaryCode,
        "6A645068XXXXXXXXE8MMMMMMMM83C40C",
        "83C42846A0XXXXXXXX84C075NNF605",
        "B80100000069C0A806000005XXXXXXXXC20800",
        "83C75C83C40C81C3A806000083C66481FFXXXXXXXX",
        kPeriodCode,
        "4169C9B004000003CA0FBF15XXXXXXXX",
        "88442410B0FFA2XXXXXXXX",
        kGoalCode,
    },
};

const GameKindConstants* ConstantsOf(const std::string& gameKind) {
    if (gameKind == kNhl09.GameKind) return &kNhl09;
    if (gameKind == kNhl2004.GameKind) return &kNhl2004;
    return nullptr;
}

std::string DetectGameKind() {
    std::string& kind = MainState().GameKind;
    kind.clear();
    UseWindowTexts(kNhl09);
    if (GameWindowExists()) kind = kNhl09.GameKind;
    // The second test runs only when the first failed, so with both games' windows open NHL 09 is
    // the kind reported.
    if (kind != kNhl09.GameKind) {
        UseWindowTexts(kNhl2004);
        if (GameWindowExists()) kind = kNhl2004.GameKind;
    }
    return kind;
}
