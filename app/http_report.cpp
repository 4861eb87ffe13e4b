// The HTTP report as the main window drives it: the toolbar toggle, the event row of a new
// summary row, the posts of the tick, and the failures the sender hands back. The fragments,
// the request and its sender are the report's own (reporting/).
#include "app/busy_mark.h"
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "gameaccess/base64.h"
#include "platform/os/program_error.h"
#include "platform/ui/form_host.h"
#include "reporting/http_report_fragments.h"
#include "reporting/http_report_sender.h"

void TForm1::HTTPButtonClick() {
    if (httpToggleBusy_) return;
    BusyMark busy(httpToggleBusy_);
    MainModuleState& state = MainState();
    if (HTTPButton.ImageIndex != HTTPButton.DownIndex) {
        state.HttpLive = true;
        HTTPButton.ShowOnPicture(true);
        Repaint();
        Os().forms->ProcessMessages();
    } else {
        state.HttpGameStarted = false;
        state.HttpLive = false;
        HTTPButton.ShowOnPicture(false);
    }
}

void TForm1::SaytoHTTPAboutNewEvent(const GridModel& grid) {
    if (!MainState().HttpLive) return;
    const std::string row = HttpEventRow(grid);
    if (!row.empty()) postsummary(row);
}

void TForm1::postsummary(const std::string& fragment) {
    const MainModuleState& state = MainState();
    const std::string problem = ReportHostProblem(state.ReportHost);
    if (!problem.empty()) throw ProgramError(problem);
    const std::string match =
        HttpMatchIdentifier(state.UserName, state.IRCNick, state.HomeAbbr, state.AwayAbbr);
    // Handed over counts as posted: the marks the caller set stand, whatever the site does.
    const bool handed =
        IdHTTP1.Hand(HttpReportAddress(state.ReportHost, state.HTTPChannel, match),
                     {{"httpstr", fragment}, {"httpps", Base64Encode(state.HTTPPass)}});
    if (!handed) {
        throw ProgramError("The HTTP report has " + std::to_string(kMostWaitingPosts) +
                           " posts waiting for the report site: a report was dropped");
    }
}

void TForm1::DeliverHttpFailures() {
    std::vector<std::string> failures = IdHTTP1.TakeFailures();
    if (failures.empty()) return;
    if (failures.size() == 1) throw ProgramError(failures.front());
    throw ProgramErrors(std::move(failures));
}

void TForm1::PostHttpGameStart() {
    const MainModuleState& state = MainState();
    postsummary(
        HttpHeaderFragment(state.HttpStartTime, state.HomeAbbr, state.AwayAbbr, SummaryGrid));
}

void TForm1::PostHttpPeriodRow(const std::string& text) {
    postsummary(HttpPeriodFragment(text));
}

void TForm1::PostHttpFinalScore(const std::string& finalScore) {
    postsummary(HttpEndFragment(finalScore));
}
