// The polling tick: once a second the game is checked, the period, clock and score are read,
// the rules in force are kept at each period start and each goal, the live reports are told of
// the match's start and periods, and the end of a match is recognised once.
#include "app/busy_mark.h"
#include "app/game_memory_reads.h"
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/status_texts.h"
#include "app/step_failures.h"
#include "platform/os/clock.h"
#include "platform/os/filesystem.h"
#include "platform/os/locale_texts.h"
#include "platform/os/os_services.h"
#include "platform/os/text_codec.h"
#include "reporting/irc_report_lines.h"

namespace {

constexpr unsigned kShootout = 255;
constexpr unsigned kFirstOvertime = 3;

// What one tick read of the match.
struct MatchReading {
    std::string clock;  // 4 bytes, seconds counting down, little-endian
    unsigned period = 0;
    std::string homeGoals;  // the goal bytes as one-character texts
    std::string awayGoals;

    // A regulation period starts at 20:00 (bytes B0 04; the upper two are not looked at).
    bool ClockAtStart() const { return clock[0] == '\xB0' && clock[1] == '\x04'; }
    bool ClockAtZero() const { return clock == std::string(4, '\0'); }
    bool Tied() const { return homeGoals == awayGoals; }
};

unsigned Byte(const std::string& text) {
    return static_cast<unsigned char>(text[0]);
}

}  // namespace

std::int32_t TForm1::ReadNHLMem(std::uint32_t address, std::uint32_t count, std::string& out) {
    GameMemoryReads reads(StatusBar1.Panels[1]);
    return reads.Read(address, count, out);
}

void TForm1::CheckPeriod() {
    MainModuleState& state = MainState();
    const TGameAddresses& a = state.GameAddresses;
    const std::uint32_t home = std::uint32_t(a.AddrHomeTeamName);
    const std::uint32_t away = home + std::uint32_t(state.TeamRecordSize);
    const std::uint32_t abbr = std::uint32_t(state.AbbrOffset);
    std::string bytes;
    GameMemoryReads reads(StatusBar1.Panels[1]);
    reads.Read(home, 32, bytes);
    state.HomeTeamName = TextUpToZero(bytes);
    reads.Read(away, 32, bytes);
    state.AwayTeamName = TextUpToZero(bytes);
    reads.Read(home + abbr, 4, bytes);
    state.HomeAbbr = TextUpToZero(bytes);
    reads.Read(away + abbr, 4, bytes);
    state.AwayAbbr = TextUpToZero(bytes);
    if (reads.Read(std::uint32_t(a.AddrPeriodNumber), 1, bytes) != 1) return;
    Label1.Caption = Label1.Hint + std::to_string(Byte(bytes) + 1);
    Label2.Caption = Label2.Hint + AnsiToUtf8(state.HomeTeamName);
    Label3.Caption = Label3.Hint + AnsiToUtf8(state.AwayTeamName);
    if (FileExists(state.DbVivPath)) StatusBar1.Panels[0].Text = " " + AnsiToUtf8(state.DbVivPath);
}

void TForm1::Timer1Timer() {
    MainModuleState& state = MainState();
    // Message boxes and modal windows opened inside a tick keep the timer firing.
    if (state.TickInProgress) return;
    StepFailures failures;
    {
        BusyMark guard(state.TickInProgress);
        failures.Run([&] { TickSteps(failures); });
    }
    // Shown once the tick is over and its guard released: the ticks go on while a box is open.
    failures.Raise();
}

void TForm1::TickSteps(StepFailures& failures) {
    MainModuleState& state = MainState();
    if (!checkwindow()) return;
    CheckPeriod();

    const TGameAddresses& a = state.GameAddresses;
    MatchReading now;
    {
        GameMemoryReads reads(StatusBar1.Panels[1]);
        std::string period;
        reads.Read(std::uint32_t(a.AddrPeriodTime), 4, now.clock);
        reads.Read(std::uint32_t(a.AddrPeriodNumber), 1, period);
        reads.Read(std::uint32_t(a.homegoal), 1, now.homeGoals);
        reads.Read(std::uint32_t(a.awaygoal), 1, now.awayGoals);
        now.period = Byte(period);
    }

    if (state.GameArmed) {
        bool snapshot = false;
        if (now.period <= 2 && now.ClockAtStart() && !state.PeriodStartSnapped[now.period]) {
            state.PeriodStartSnapped[now.period] = true;
            snapshot = true;
        }
        const bool scoreChanged =
            now.homeGoals != state.LastHomeGoals || now.awayGoals != state.LastAwayGoals;
        const bool noGoals = now.homeGoals[0] == '\0' && now.awayGoals[0] == '\0';
        if (scoreChanged && !noGoals) snapshot = true;
        if (snapshot) {
            std::string rules, settings;
            GameMemoryReads reads(StatusBar1.Panels[1]);
            reads.Read(std::uint32_t(a.Rulesaddr), kLoggedRulesBytes, rules);
            reads.Read(std::uint32_t(a.settingssaddr), kLoggedSettingsBytes, settings);
            state.LastHomeGoals = now.homeGoals;
            state.LastAwayGoals = now.awayGoals;
            state.RulesHistory += rules + settings;
        }
    }

    if (now.period == 0 && now.ClockAtStart()) {
        state.IrcStartPending = true;
        state.HttpStartPending = true;
        // Every match arms its four announcements, whichever reports are on: each goes to the
        // reports that are on when its period starts.
        state.PeriodAnnouncePending = {true, true, true, true};
        state.HttpPeriodAnnouncePending = {true, true, true, true};
    }

    AnnouncePeriods(now.period, failures);

    if ((state.IrcStartPending || state.HttpStartPending) && !now.ClockAtStart()) {
        if (state.HttpLive && state.HttpStartPending) {
            state.HttpStartPending = false;
            state.HttpGameStarted = true;
            state.HttpStartTime =
                FormatShortDateTime(Os().clock->Now(), Os().locale->TimeSeparator());
            failures.Run([this] { PostHttpGameStart(); });
        }
        if (IrcReporting() && state.IrcStartPending) {
            state.IrcStartPending = false;
            SendIrcGameStart();
        }
    }

    // An event row that cannot be handed over ends the pass, its last step, and nothing after it.
    if (IrcReporting() || state.HttpLive) failures.Run([this] { readstat(); });

    bool ended = false;
    std::string endByte;
    if (state.GameKind == "NHL09") {
        ReadNHLMem(std::uint32_t(a.AddrEndOfGame), 1, endByte);
        ended = endByte[0] == '\0';
    } else if (state.GameKind == "NHL2004") {
        const bool decided = !now.Tied();
        ended = (now.period == 2 && now.ClockAtZero() && decided) ||
                (now.period >= kFirstOvertime && now.period < kShootout && decided) ||
                (now.period == kShootout && decided);
        ReadNHLMem(std::uint32_t(a.AddrEndOfGame), 1, endByte);
        ended = ended || endByte[0] == '\x01';
    }
    if (!ended) {
        state.GameArmed = true;
        return;
    }
    if (state.GameArmed) EndOfMatch(Byte(now.homeGoals), Byte(now.awayGoals), failures);
}

void TForm1::AnnouncePeriods(unsigned period, StepFailures& failures) {
    MainModuleState& state = MainState();
    struct Announcement {
        bool applies;
        const char* text;
    };
    const Announcement announcements[] = {
        {period == 1, "2nd Period started"},
        {period == 2, "3rd Period started"},
        {period >= kFirstOvertime && period < kShootout, "OT started"},
        {period == kShootout, "Shootouts started"},
    };
    for (size_t i = 0; i < std::size(announcements); ++i) {
        if (!announcements[i].applies) continue;
        if (state.PeriodAnnouncePending[i]) {
            if (IrcReporting()) SendIrcLine(announcements[i].text);
            state.PeriodAnnouncePending[i] = false;
        }
        if (state.HttpPeriodAnnouncePending[i]) {
            // Cleared before the post: a post that fails is not tried again.
            state.HttpPeriodAnnouncePending[i] = false;
            if (state.HttpLive) failures.Run([&] { PostHttpPeriodRow(announcements[i].text); });
        }
    }
}

void TForm1::EndOfMatch(unsigned homeGoals, unsigned awayGoals, StepFailures& failures) {
    MainModuleState& state = MainState();
    state.GameArmed = false;
    // Every step runs whatever the ones before it did: a log that cannot be written still
    // leaves the statistics files tried and the reports told that the match is over.
    {
        // The roster stays out of sight while the check rebuilds it, and comes back however
        // the check ends.
        struct HiddenWhileChecked {
            GridModel& grid;
            ~HiddenWhileChecked() { grid.SetVisible(true); }
        } hidden{PlayerGrid};
        PlayerGrid.SetVisible(false);
        failures.Run([this] { CheckRoster(); });
    }
    state.EndTime = ToOleDate(Os().clock->Now());
    failures.Run([this] { SaveLog(); });
    failures.Run([this] { SaveStat(); });
    // The match is over even when its files could not be written: the next match's log must
    // not carry this match's snapshots, which the opponent's checker would call a cheat.
    state.ClearMatchRecords();

    const std::string finalScore =
        FinalScoreText(state.HomeAbbr, homeGoals, state.AwayAbbr, awayGoals);
    if (state.HttpLive) {
        failures.Run([&] { PostHttpFinalScore(finalScore); });
        state.HttpGameStarted = false;
        state.HttpLive = false;
        HTTPButton.ShowOnPicture(false);
    }
    if (IrcReporting()) SendIrcMatchEnd(finalScore);
    state.IrcLive = false;
    SendIrcQuit();
    // Also a client between two failed attempts stops: it must not come back after the match.
    IrcDisconnect();
    StatusBar1.Panels[3].Text = kIrcDisconnected;
    IRCBotton.ShowOnPicture(false);
}
