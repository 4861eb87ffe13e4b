#pragma once
// A user in the report channel: it registers, joins and keeps every line the server relays,
// answering the server's PING, each wait bounded.

#include <string>
#include <vector>

#include "tests/netpeers/line_connection.h"

class IrcObserver {
  public:
    // Connects (retrying for up to timeoutMs while the server starts), registers as nick and
    // waits for a welcome that names serverName, then joins channel and waits for its own join.
    bool Start(const std::string& host, std::uint16_t port, const std::string& nick,
               const std::string& channel, const std::string& serverName, int timeoutMs);

    // Reads until a relayed line satisfies what a test waits for, or timeoutMs passed.
    bool WaitForMessage(const std::string& text, int timeoutMs);
    bool WaitForCommand(const std::string& command, int timeoutMs);
    // Waits for a relayed line that starts with prefix (":nick!" for one user's lines).
    bool WaitForRelayed(const std::string& prefix, int timeoutMs);
    // Reads whatever comes for ms milliseconds.
    void Drain(int ms);

    // The texts of the channel messages seen so far, in order.
    std::vector<std::string> Messages() const;
    // Every relayed line seen since the own join: ":who COMMAND ...".
    const std::vector<std::string>& Relayed() const { return relayed_; }
    // Lines whose command is command (JOIN, QUIT, PRIVMSG, ...), raw.
    std::vector<std::string> Commands(const std::string& command) const;

  private:
    bool Next(int timeoutMs);

    LineConnection connection_;
    std::string nick_;
    std::vector<std::string> relayed_;
};
