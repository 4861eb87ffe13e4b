/*
 * A test IRC client on a LineConnection: Start connects, registers and joins, then every wait
 * reads one line at a time through Next. Next answers PING and keeps in relayed_ only lines whose
 * prefix names a user (contains '!'). The wait methods look at relayed_ first and read more only
 * while the deadline lasts and the connection is open; Messages and Commands reparse relayed_ on
 * each call.
 */
#include "tests/netpeers/irc_observer.h"

#include <chrono>
#include <thread>

#include "platform/net/wait_slices.h"
#include "reporting/irc_protocol.h"

bool IrcObserver::Start(const std::string& host, std::uint16_t port, const std::string& nick,
                        const std::string& channel, const std::string& serverName, int timeoutMs) {
    const net::Deadline deadline(timeoutMs);
    nick_ = nick;
    // Each attempt gets a slice of the overall deadline, retried every 50 ms because the server
    // may not be listening yet.
    while (!connection_.Connect(host, port, deadline.Slice())) {
        if (deadline.Passed()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    connection_.Send("NICK " + nick + "\r\nUSER observer 0 * :observer\r\n");
    std::string welcome;
    // Lines before the 001 welcome are consumed here and not kept.
    if (!connection_.WaitFor(":" + serverName + " 001 ", deadline.Remaining(), &welcome))
        return false;
    connection_.Send("JOIN " + channel + "\r\n");
    // These reads bypass Next, so the own join echo (":nick!...") is not in relayed_; relaying
    // starts after it.
    if (!connection_.WaitFor(":" + nick + "!", deadline.Remaining())) return false;
    return true;
}

bool IrcObserver::Next(int timeoutMs) {
    std::string line;
    if (!connection_.ReadLine(line, timeoutMs)) return false;
    const IrcMessage m = ParseIrcMessage(line);
    if (m.command == "PING") {
        // Echoes the last parameter, or an empty token when PING has none.
        connection_.Send("PONG :" + (m.params.empty() ? "" : m.params.back()) + "\r\n");
        return true;
    }
    // Server lines (prefix without '!') and prefix-less lines are dropped.
    if (!m.prefix.empty() && m.prefix.find('!') != std::string::npos) relayed_.push_back(line);
    return true;
}

bool IrcObserver::WaitForMessage(const std::string& text, int timeoutMs) {
    const net::Deadline deadline(timeoutMs);
    for (;;) {
        for (const std::string& seen : Messages()) {
            if (seen == text) return true;
        }
        if (deadline.Passed() || !connection_.IsOpen()) return false;
        // Next's result is ignored; a read that times out just falls through to the deadline
        // check.
        Next(deadline.Remaining());
    }
}

bool IrcObserver::WaitForCommand(const std::string& command, int timeoutMs) {
    const net::Deadline deadline(timeoutMs);
    for (;;) {
        if (!Commands(command).empty()) return true;
        if (deadline.Passed() || !connection_.IsOpen()) return false;
        Next(deadline.Remaining());
    }
}

bool IrcObserver::WaitForRelayed(const std::string& prefix, int timeoutMs) {
    const net::Deadline deadline(timeoutMs);
    // Keeps its place, so each relayed line is tested once per call.
    std::size_t looked = 0;
    for (;;) {
        for (; looked < relayed_.size(); ++looked) {
            if (relayed_[looked].rfind(prefix, 0) == 0) return true;
        }
        if (deadline.Passed() || !connection_.IsOpen()) return false;
        Next(deadline.Remaining());
    }
}

void IrcObserver::Drain(int ms) {
    const net::Deadline deadline(ms);
    while (!deadline.Passed() && connection_.IsOpen())
        Next(deadline.Remaining());
}

std::vector<std::string> IrcObserver::Messages() const {
    std::vector<std::string> texts;
    for (const std::string& line : relayed_) {
        const IrcMessage m = ParseIrcMessage(line);
        // Only a target and a text: "PRIVMSG #c :hi" yields "hi".
        if (m.command == "PRIVMSG" && m.params.size() == 2) texts.push_back(m.params[1]);
    }
    return texts;
}

std::vector<std::string> IrcObserver::Commands(const std::string& command) const {
    std::vector<std::string> lines;
    for (const std::string& line : relayed_) {
        if (ParseIrcMessage(line).command == command) lines.push_back(line);
    }
    return lines;
}
