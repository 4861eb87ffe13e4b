// The IRC report as the main window drives it: the toolbar toggle, the client's notifications
// and their status texts, the join banner, the keep-alive, and the lines of the tick and of
// the window's closing. The texts themselves are the report's own (reporting/).
#include "app/busy_mark.h"
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/status_texts.h"
#include "platform/ui/form_host.h"
#include "reporting/irc_report_lines.h"

namespace {

// The registration's e-mail field: no address of anyone, under a name that cannot exist.
constexpr char kEmailPlaceholder[] = "puckwarden@example.invalid";

bool ShowsOn(const ToolButtonModel& toggle) {
    return toggle.ImageIndex == toggle.DownIndex;
}

}  // namespace

void TForm1::SetUpLiveReports() {
    XiRCSock1.Port = 6667;
    XiRCSock1.UserInfo = {"NHL09PKW", "NHL09PKW_1", "NHL09PKWiRCClient", "NHL09_PKW",
                          kEmailPlaceholder};
    IRCBotton.OnClick = [this] { IRCBottonClick(); };
    HTTPButton.OnClick = [this] { HTTPButtonClick(); };
    IRCLiveTimer.OnTimer = [this] { IRCLiveTimerTimer(); };
}

void TForm1::IRCBottonClick() {
    if (ircToggleBusy_) return;
    BusyMark busy(ircToggleBusy_);
    MainModuleState& state = MainState();
    state.IrcLive = false;
    if (ShowsOn(IRCBotton)) {
        SendIrcQuit();
        // Stops the client in every state, also between two failed attempts.
        IrcDisconnect();
        StatusBar1.Panels[3].Text = kIrcDisconnected;
        IRCBotton.ShowOnPicture(false);
        return;
    }
    state.IrcLive = true;
    IRCBotton.ShowOnPicture(true);
    Repaint();
    Os().forms->ProcessMessages();
    XiRCSock1.Host = state.IRCServer;
    XiRCSock1.UserInfo.Nick = state.IRCNick;
    XiRCSock1.Connect();
}

void TForm1::XiRCSock1Connect() {
    StatusBar1.Panels[3].Text = "IRC: connecting...";
}

void TForm1::XiRCSock1LoggedIn() {
    StatusBar1.Panels[3].Text = "IRC: joinning...";
    XiRCSock1.Join(MainState().IRCChannel);
}

void TForm1::XiRCSock1Join() {
    MainModuleState& state = MainState();
    StatusBar1.Panels[3].Text = "IRC: joined";
    if (state.IrcBannerSent) return;
    for (const std::string& line : IrcBannerLines(state.GameKind))
        SendIrcLine(line);
    state.IrcBannerSent = true;
}

void TForm1::XiRCSock1DisConnect() {
    StatusBar1.Panels[3].Text = kIrcDisconnected;
    IRCBotton.ShowOnPicture(false);
}

void TForm1::XiRCSock1ServerError() {
    StatusBar1.Panels[3].Text = "IRC: server error";
    IRCBotton.ShowOnPicture(false);
}

void TForm1::DeliverIrcNotifications() {
    for (const IrcNotification& note : XiRCSock1.TakeNotifications()) {
        switch (note.event) {
            case IrcEvent::Connected:
                XiRCSock1Connect();
                break;
            case IrcEvent::LoggedIn:
                XiRCSock1LoggedIn();
                break;
            case IrcEvent::Join:
                XiRCSock1Join();
                break;
            case IrcEvent::Disconnected:
                XiRCSock1DisConnect();
                break;
            case IrcEvent::ServerError:
                XiRCSock1ServerError();
                break;
        }
    }
}

void TForm1::IRCLiveTimerTimer() {
    if (IrcReporting()) SendIrcLine("");
}

void TForm1::SaytoIRCAboutNewEvent(const GridModel& grid) {
    if (!IrcReporting()) return;
    const std::string line = IrcEventLine(grid);
    if (!line.empty()) SendIrcLine(line);
}

bool TForm1::IrcReporting() const {
    return XiRCSock1.State() == 2 && MainState().IrcLive;
}

void TForm1::SendIrcLine(const std::string& text) {
    XiRCSock1.Say(MainState().IRCChannel, text);
}

void TForm1::SendIrcGameStart() {
    const MainModuleState& state = MainState();
    for (const std::string& line :
         IrcGameStartLines(state.GameKind, state.HomeAbbr, state.AwayAbbr, SummaryGrid)) {
        SendIrcLine(line);
    }
}

void TForm1::SendIrcMatchEnd(const std::string& finalScore) {
    for (const std::string& line : IrcMatchEndLines(finalScore))
        SendIrcLine(line);
}

void TForm1::SendIrcQuit() {
    const std::string text = IrcQuitText(MainState().GameKind);
    if (!text.empty()) XiRCSock1.Quit(text);
}

void TForm1::IrcDisconnect() {
    XiRCSock1.Disconnect();
}

void TForm1::CloseLiveReports() {
    SendIrcQuit();
    IrcDisconnect();
    // The program is ending: the post in flight is given until its deadline, and the posts
    // still waiting are dropped.
    IdHTTP1.Close();
}
