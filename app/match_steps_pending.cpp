// Steps of the tick and of the end of a match that belong to live reporting. That part of the
// program is not in it yet: each routine here is the place where its work will go, and does
// nothing meanwhile. The IRC client does not exist
// yet either, so it is never connecting and never logged in, and no line is ever sent.
#include "app/main_window.h"


bool TForm1::IrcLoggedIn() const {
    return false;
}
bool TForm1::IrcConnecting() const {
    return false;
}
void TForm1::SendIrcLine(const std::string&) {}
void TForm1::SendIrcGameStart() {}
void TForm1::SendIrcMatchEnd(const std::string&) {}
void TForm1::SendIrcQuit() {}
void TForm1::IrcDisconnect() {}
void TForm1::PostHttpGameStart() {}
void TForm1::PostHttpPeriodRow(const std::string&) {}
void TForm1::PostHttpFinalScore(const std::string&) {}
void TForm1::SaytoIRCAboutNewEvent(const GridModel&) {}
void TForm1::SaytoHTTPAboutNewEvent(const GridModel&) {}
