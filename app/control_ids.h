/*
 * Fixed integer ids for the controls of the main, "Please wait", settings and help windows, one
 * block of hundreds per window, plus the ids of the main window's two timers. Views pass these
 * numbers when they add a control, and the Windows tests look controls up by the same numbers, so
 * renumbering one changes what the tests click or type into.
 */
#pragma once
// Control ids of the program's windows. The Windows tests drive the real program by them,
// sending what a user's clicks and typing send.

namespace ids {

// Main window.
inline constexpr int kToolbar = 100;
// The buttons follow the toolbar's 100 with one id each, from 101 to 112.
inline constexpr int kStartGame = 101;
inline constexpr int kRzToolButton1 = 102;
inline constexpr int kRzToolButton2 = 103;
inline constexpr int kRzToolButton3 = 104;
inline constexpr int kRzToolButton4 = 105;
inline constexpr int kRzToolButton5 = 106;
inline constexpr int kIRCBotton = 107;
inline constexpr int kHTTPButton = 108;
inline constexpr int kBtnUtilities = 109;
inline constexpr int kRzToolButton6 = 110;
inline constexpr int kRzToolButton7 = 111;
inline constexpr int kRzBitBtn1 = 112;
inline constexpr int kStatusBar1 = 120;
inline constexpr int kGroupGameInfo = 130;
inline constexpr int kGroupStatAndLog = 131;
inline constexpr int kGroupRules = 132;
inline constexpr int kGroupRoster = 133;
inline constexpr int kGroupPlayerStat = 134;
inline constexpr int kGroupTeamStat = 135;
inline constexpr int kGroupSummary = 136;
// A label's id is 140 plus the number in its name, so Label7 is 147 and Label11 is 151; numbers
// with no label leave gaps.
inline constexpr int kLabel1 = 141;
inline constexpr int kLabel2 = 142;
inline constexpr int kLabel3 = 143;
inline constexpr int kLabel4 = 144;
inline constexpr int kLabel7 = 147;
inline constexpr int kLabel8 = 148;
inline constexpr int kLabel11 = 151;
inline constexpr int kRulesGrid = 160;
inline constexpr int kPlayerGrid = 161;
inline constexpr int kPlayerStat = 162;
inline constexpr int kStatGrid = 163;
inline constexpr int kSummaryGrid = 164;
// The timers take 1 and 2, below every control id listed for this window, so neither equals one of
// them.
inline constexpr int kTimer1 = 1;
inline constexpr int kIRCLiveTimer = 2;

// "Please wait" window.
inline constexpr int kSearchLabel = 200;

// Settings window (an edit's browse button has the id after the edit's).
inline constexpr int kGroupStatFormat = 300;
inline constexpr int kGroupStatPath = 301;
inline constexpr int kGroupOptions = 302;
inline constexpr int kGroupIrc = 303;
inline constexpr int kGroupHttp = 304;
inline constexpr int kGroupUser = 305;
inline constexpr int kCheckBox1 = 311;
inline constexpr int kCheckBox2 = 312;
inline constexpr int kCheckBox3 = 313;
// Each edit with a browse button keeps the next id free for that button, 320 with 321 and 322 with
// 323, so the next control starts at 324.
inline constexpr int kRzButtonEdit1 = 320;  // browse button 321
inline constexpr int kRzButtonEdit2 = 322;  // browse button 323
inline constexpr int kCbLanguages = 324;
inline constexpr int kIRCServer = 325;
inline constexpr int kIRCChannel = 326;
inline constexpr int kHTTPChannel = 327;
inline constexpr int kHTTPPass = 328;
inline constexpr int kIRCNickName = 329;
inline constexpr int kRzURLLabel1 = 330;
inline constexpr int kRzURLLabel2 = 331;
// Settings labels are 340 plus their number, so Label5 is 345.
inline constexpr int kSettingsLabel1 = 341;
inline constexpr int kSettingsLabel2 = 342;
inline constexpr int kSettingsLabel3 = 343;
inline constexpr int kSettingsLabel4 = 344;
inline constexpr int kSettingsLabel5 = 345;
inline constexpr int kSettingsLabel6 = 346;
inline constexpr int kSettingsLabel7 = 347;
inline constexpr int kSettingsLabel8 = 348;
inline constexpr int kCancel = 351;  // Button1
inline constexpr int kApply = 352;   // Button2

// Help window.
inline constexpr int kHelpTitle = 400;
inline constexpr int kHelpText = 401;
inline constexpr int kHelpOk = 402;

}  // namespace ids
