/*
 * Defines the per-game formats that FormatOf returns. Each Make function fills a KindFormat with
 * window titles, the class rule, record layout sizes and the ordered list of code patterns, each
 * with the data target its X run points at. The save-name, summary, period, goal and default-team
 * patterns are shared by both games and declared once; the rest differ. FormatOf builds each
 * format once, as a function-local static, and returns a reference that lives for the whole
 * program.
 */
#include "tools/gamesim/game_kinds.h"

namespace gamesim {

namespace {

// These shared patterns appear in both tables at the same positions, so they land at the same
// image offsets for either game.
const char kSaveNames[] = "2E706C61000000002E73656100000000XXXXXXXX";
const char kSummaryCode[] = "0FBFC88B4424049956BE3C000000F7FE8D0CCDXXXXXXXX";
const char kPeriodCode[] = "33C066813DXXXXXXXXFF000F94C0C3";
const char kGoalCode[] = "66FF41188BD083F0016BD25C66FF82XXXXXXXX";
const char kDefaultTeamCode[] = "C746100100000033DB885E14A1XXXXXXXX";

KindFormat MakeNhl09() {
    KindFormat f;
    f.title1 = "NHL\xAE 09";
    f.title2 = "NHL\x99 09";
    f.windowClass = "WINCLASS1";
    f.classRequired = true;
    // StatusText reads the away team's record this far after the home team's record, and
    // TeamRecords has room for both.
    f.teamRecordSize = 1932;
    f.abbrOffset = 48;
    f.playerNameOffset = 212;
    f.playerNameStride = 84;
    f.playerStatRecordSize = 32;
    // TargetOffset adds this to the RulesSettings block start, so the Rules capture points at
    // 0x3000 + 100.
    f.settingsOffset = 100;
    // The order sets each pattern's image offset in CodePlacements. The first entry targets
    // ExhibitionSuffix, so its X run receives four text bytes rather than an address.
    f.patterns = {
        {kSaveNames, Target::ExhibitionSuffix},
        {"89BEF0000000C686D600000000A1XXXXXXXX", Target::Rules},
        {kSummaryCode, Target::Summary},
        {"881DNNNNNNNNC705MMMMMMMMFFFFFFFF6A105768XXXXXXXX", Target::IpAddress},
        {"83E0FB251CFFFFFF83E0E78935LLLLLLLL8935MMMMMMMMC705XXXXXXXX01000000", Target::EndOfGame},
        {"B80100000069C08C07000005XXXXXXXXC20800", Target::HomeTeamRecord},
        {"8D14B66A408D8424D80000008D349750C1E60568LLLLLLLL81C6XXXXXXXX", Target::PlayerStats},
        {kPeriodCode, Target::Period},
        {"6683F80275NN66813DXXXXXXXX2C01", Target::Clock},
        {"83F81E5674NN83F81F74MM0FB705XXXXXXXX", Target::HomeTeamId},
        {kGoalCode, Target::HomeGoals},
        {kDefaultTeamCode, Target::DefaultTeams},
    };
    return f;
}

KindFormat MakeNhl2004() {
    KindFormat f;
    f.title1 = "NHL\xAE 2004";
    f.title2 = "NHL\x99 2004";
    f.windowClass = "Nhl2004SimWindow";
    f.classRequired = false;
    f.teamRecordSize = 1704;
    f.abbrOffset = 28;
    f.playerNameOffset = 164;
    f.playerNameStride = 76;
    f.playerStatRecordSize = 20;
    // 0x3000 + 156 = 0x309C, still inside the 0x100-byte RulesSettings block.
    f.settingsOffset = 156;
    f.patterns = {
        {kSaveNames, Target::ExhibitionSuffix},
        {"568B7424088B068D4C24085156FF5020A1XXXXXXXX", Target::Rules},
        {kSummaryCode, Target::Summary},
        {"6A645068XXXXXXXXE8MMMMMMMM83C40C", Target::IpAddress},
        {"83C42846A0XXXXXXXX84C075NNF605", Target::EndOfGame},
        {"B80100000069C0A806000005XXXXXXXXC20800", Target::HomeTeamRecord},
        {"83C75C83C40C81C3A806000083C66481FFXXXXXXXX", Target::PlayerStats},
        {kPeriodCode, Target::Period},
        {"4169C9B004000003CA0FBF15XXXXXXXX", Target::Clock},
        {"88442410B0FFA2XXXXXXXX", Target::HomeTeamId},
        {kGoalCode, Target::HomeGoals},
        {kDefaultTeamCode, Target::DefaultTeams},
    };
    return f;
}

}  // namespace

const KindFormat& FormatOf(Kind kind) {
    static const KindFormat nhl09 = MakeNhl09();
    static const KindFormat nhl2004 = MakeNhl2004();
    // Any kind other than Nhl09 gets the NHL 2004 format.
    return kind == Kind::Nhl09 ? nhl09 : nhl2004;
}

}  // namespace gamesim
