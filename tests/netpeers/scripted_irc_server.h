#pragma once
// A fake IRC server on 127.0.0.1 that plays a script for each connection, for what a real
// server cannot be made to do: stay silent, send garbage or an endless line, never welcome,
// refuse every nick. One connection at a time, on a thread of its own.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/netpeers/line_connection.h"

class ScriptedIrcServer {
  public:
    // Runs once per accepted connection, with its number (0 for the first); the connection
    // closes when the script returns.
    using Script = std::function<void(LineConnection&, int connection)>;

    // Listens on port, any free one when 0 (see Port()).
    explicit ScriptedIrcServer(Script script, std::uint16_t port = 0);
    ~ScriptedIrcServer();

    std::uint16_t Port() const { return listener_.Port(); }  // 0 when it could not listen
    int Connections() const { return connections_; }
    // Every line received so far, on every connection.
    std::vector<std::string> Lines() const;
    // True while the test runs on; scripts that wait long look at it.
    bool Running() const { return !stop_; }

  private:
    net::TcpListener listener_;
    Script script_;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex m_;
    std::vector<std::string> lines_;
    std::thread thread_;
};

// The welcome a script sends after the registration: "001" to the nick it was given.
void WelcomeAfterRegistration(LineConnection& client, int timeoutMs);
