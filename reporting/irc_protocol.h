#pragma once
// The IRC conversation of the report client, without sockets or threads: the lines it sends
// to register, and what each line from the server makes it do. Everything the server sends is
// outside input: any bytes are handled, lines are bounded, and nothing sent back can carry a
// line break of the server's.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct IrcUserInfo {
    std::string Nick;
    std::string AltNick;   // tried once when the server reports the nick in use
    std::string Ident;     // user field of the registration
    std::string UserName;  // realname field of the registration
    std::string Email;     // second field of the registration's user line
};

// The longest line the protocol allows, without its CR LF.
inline constexpr std::size_t kIrcMaxLine = 510;

// text made safe to send as one line: CR, LF and NUL become a blank (so no text can end the
// line and start a command of its own) and the line is cut to kIrcMaxLine bytes (a server
// drops a client that sends longer lines).
std::string IrcSafeLine(std::string_view text);

// Cuts the server's byte stream into lines (LF-ended, a CR before it dropped). A line longer
// than the limit is dropped whole, up to its LF, so an endless line costs bounded memory.
class IrcLineReader {
  public:
    static constexpr std::size_t kLimit = 8192;

    void Feed(std::string_view bytes);
    // The next complete line; false when none is complete yet.
    bool Next(std::string& line);

  private:
    std::string pending_;  // bytes of the line being received
    std::vector<std::string> ready_;
    std::size_t readyAt_ = 0;
    bool skipping_ = false;  // inside a line that went past the limit
};

// One server line: ":prefix COMMAND param param :trailing".
struct IrcMessage {
    std::string prefix;
    std::string command;
    std::vector<std::string> params;  // the trailing parameter last
};
IrcMessage ParseIrcMessage(std::string_view line);

class IrcProtocol {
  public:
    IrcProtocol(IrcUserInfo info, std::string localAddress);

    // The registration, sent right after the connection is made.
    std::vector<std::string> Start();

    struct Join {
        std::string channel, nick, address;
    };
    struct Reply {
        std::vector<std::string> send;  // lines to send back, safe already
        bool loggedIn = false;          // the welcome arrived with this line
        std::vector<Join> joins;
        bool giveUp = false;  // the nick and the alternative are both in use
    };
    Reply OnLine(std::string_view line);

    bool LoggedIn() const { return loggedIn_; }

  private:
    IrcUserInfo info_;
    std::string localAddress_;
    bool loggedIn_ = false;
    bool triedAltNick_ = false;
};
