// The HTTP report as the main window drives it: the toolbar toggle, the event row of a new
// summary row, and the posts of the tick. The fragments and the request are the report's own
// (reporting/).
#include "app/busy_mark.h"
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "gameaccess/base64.h"
#include "platform/os/program_error.h"
#include "platform/ui/form_host.h"
#include "reporting/http_form_post.h"
#include "reporting/http_report_fragments.h"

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
    IdHTTP1.Post(HttpReportAddress(state.ReportHost, state.HTTPChannel, match),
                 {{"httpstr", fragment}, {"httpps", Base64Encode(state.HTTPPass)}});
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
