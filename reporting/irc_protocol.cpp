/*
 * Turns the server's raw byte stream into IRC lines and messages and decides the client's answers
 * to them. IrcLineReader::Feed splits incoming bytes into complete lines, and Next hands them out
 * in arrival order. ParseIrcMessage splits one line into prefix, command and parameters.
 * IrcProtocol::OnLine acts on a parsed line and remembers whether the welcome has arrived and
 * whether the alternative nick was tried. Every line that goes out passes through IrcSafeLine, so
 * server text cannot add a line break to it.
 */
#include "reporting/irc_protocol.h"

#include <algorithm>

std::string IrcSafeLine(std::string_view text) {
    // substr clamps, so shorter text is kept whole; the cut comes before the blanking, so the
    // result is at most kIrcMaxLine bytes.
    std::string line(text.substr(0, kIrcMaxLine));
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return line;
}

void IrcLineReader::Feed(std::string_view bytes) {
    // Lines are dropped only once Next has handed out all of them, so a line fed but not yet read
    // is never lost; ready_ stays short when the caller drains it after each Feed.
    if (readyAt_ == ready_.size()) {
        ready_.clear();
        readyAt_ = 0;
    }
    while (!bytes.empty()) {
        // end is npos when the chunk ends inside a line; substr(0, npos) then takes the whole
        // rest.
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!skipping_) {
            // Example: 8000 pending bytes plus a 300-byte piece pass 8192, so the line is dropped
            // and its bytes are skipped up to its LF, even across later Feed calls.
            if (pending_.size() + piece.size() > kLimit) {
                skipping_ = true;
                pending_.clear();
            } else {
                pending_.append(piece);
            }
        }
        // With no LF, the partial line waits in pending_ for the next Feed.
        if (end == std::string_view::npos) break;
        if (!skipping_) {
            // Only a single CR directly before the LF is removed; a CR anywhere else stays in the
            // line.
            if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
            ready_.push_back(std::move(pending_));
        }
        // This reset runs whether the line was kept or skipped, and it leaves the moved-from
        // pending_ in a known empty state.
        pending_.clear();
        skipping_ = false;
        bytes.remove_prefix(end + 1);
    }
}

bool IrcLineReader::Next(std::string& line) {
    if (readyAt_ >= ready_.size()) return false;
    // The line is moved out; its emptied slot stays until a Feed finds every line read.
    line = std::move(ready_[readyAt_++]);
    return true;
}

IrcMessage ParseIrcMessage(std::string_view line) {
    IrcMessage m;
    // word skips leading blanks, takes the bytes up to the next blank or the end, and consumes
    // them from line; on an empty rest it returns "".
    const auto word = [&line]() {
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        const std::size_t end = std::min(line.find(' '), line.size());
        std::string w(line.substr(0, end));
        line.remove_prefix(end);
        return w;
    };
    // A prefix is recognised only at the very first byte; ":prefix" with nothing after it leaves
    // the command empty.
    if (!line.empty() && line.front() == ':') {
        line.remove_prefix(1);
        m.prefix = word();
    }
    m.command = word();
    for (;;) {
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        if (line.empty()) break;
        // The trailing parameter takes the rest of the line, blanks included, with no further
        // splitting: "PING :a b" gives command PING and the single parameter "a b".
        if (line.front() == ':') {
            m.params.emplace_back(line.substr(1));
            break;
        }
        m.params.push_back(word());
    }
    return m;
}

IrcProtocol::IrcProtocol(IrcUserInfo info, std::string localAddress)
    : info_(std::move(info)), localAddress_(std::move(localAddress)) {}

std::vector<std::string> IrcProtocol::Start() {
    // An empty local address goes out as "0", so the USER line keeps all four fields.
    const std::string address = localAddress_.empty() ? "0" : localAddress_;
    return {IrcSafeLine("NICK " + info_.Nick),
            IrcSafeLine("USER " + info_.Ident + " " + info_.Email + " " + address + " :" +
                        info_.UserName)};
}

IrcProtocol::Reply IrcProtocol::OnLine(std::string_view line) {
    Reply reply;
    const IrcMessage m = ParseIrcMessage(line);
    if (m.command == "PING") {
        // The PONG echoes the last parameter, which is the trailing one when there is one; with no
        // parameters the answer is "PONG :".
        reply.send.push_back(IrcSafeLine("PONG :" + (m.params.empty() ? "" : m.params.back())));
    } else if (m.command == "001") {
        // reply.loggedIn is raised only by the first 001, so a repeated welcome gives no second
        // login event.
        if (!loggedIn_) reply.loggedIn = true;
        loggedIn_ = true;
    } else if (m.command == "433" && !loggedIn_) {
        // Nick in use: the alternative once, then give up.
        if (triedAltNick_) {
            reply.giveUp = true;
        } else {
            // The flag is set before the NICK goes out, so any further 433 before the welcome
            // gives up, whichever nick it names.
            triedAltNick_ = true;
            reply.send.push_back(IrcSafeLine("NICK " + info_.AltNick));
        }
    } else if (m.command == "JOIN" && !m.params.empty()) {
        // The prefix of a join names who joined: nick!user@host.
        const std::size_t bang = m.prefix.find('!');
        // Example: the prefix "bob!b@host" gives nick "bob" and address "b@host". Without a '!',
        // substr with npos makes the whole prefix the nick and the address is empty. The channel
        // is the first parameter.
        reply.joins.push_back({m.params.front(), m.prefix.substr(0, bang),
                               bang == std::string::npos ? "" : m.prefix.substr(bang + 1)});
    }
    return reply;
}
