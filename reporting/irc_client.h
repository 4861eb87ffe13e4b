#pragma once
// The IRC client of the live report. It connects, registers and reads on threads of its own,
// which never touch the program's state: each notification (connection made, logged in, join,
// disconnection, server error) is queued for the GUI thread, which takes them in the order they
// arose. Every notification carries the number of the connection it belongs to; those of a
// connection that has been replaced are dropped. Sends go through a bounded queue and never
// block the caller.
//
// States: 0 disconnected, 1 connected and registering, 2 logged in (the server's welcome).
// A failed attempt is reported as a server error followed by a disconnection; the client then
// tries again after a pause until it is connected or stopped (Disconnect, Quit, destruction).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reporting/irc_protocol.h"

enum class IrcEvent { Connected, LoggedIn, Join, Disconnected, ServerError };

struct IrcNotification {
    unsigned connection = 0;
    IrcEvent event = IrcEvent::Disconnected;
    std::string text;     // server error: what failed
    std::string channel;  // join: the channel, who joined and from where
    std::string nick;
    std::string address;
};

struct IrcClientTimes {
    int idleLimitMs = 300000;          // no data from the server this long closes the connection
    int firstPauseMs = 5000;           // between two attempts; doubles after each failed one
    int longestPauseMs = 60000;        // up to this; back to the first after a login
    int connectTimeoutMs = 15000;      // one attempt
    int sendTimeoutMs = 5000;          // one line to a server that does not read
    std::size_t sendQueueLimit = 256;  // lines waiting; further sends are dropped
};

class IrcClient {
  public:
    IrcClient();
    // Stops the client and waits for its threads for about a second at most.
    ~IrcClient();
    IrcClient(const IrcClient&) = delete;
    IrcClient& operator=(const IrcClient&) = delete;

    std::string Host;
    std::uint16_t Port = 6667;
    IrcUserInfo UserInfo;
    IrcClientTimes Times;

    // Called on a client thread after each notification is queued: it must only wake the GUI
    // thread (post a message), never handle the notification there.
    void SetWake(std::function<void()> wake);

    // Starts connecting and returns at once; a connection in progress is replaced. Does
    // nothing with an empty Host.
    void Connect();
    // "PRIVMSG target :text"; dropped when no connection is open or the queue is full.
    void Say(const std::string& target, const std::string& text);
    // "join channel".
    void Join(const std::string& channel);
    // "QUIT :text" when a connection is open, a wait of 1 ms for the server's last data, then
    // the connection closes; the client stops in every state.
    void Quit(const std::string& text);
    // Closes the connection and stops trying; reports a disconnection when one was open.
    void Disconnect();
    int State() const;

    // GUI thread: the notifications of the current connection in the order they arose.
    std::vector<IrcNotification> TakeNotifications();
    // Waits up to timeoutMs until a notification is queued (true) — for callers without a
    // message loop, such as tests.
    bool WaitForNotifications(int timeoutMs);

    struct Shared;
    struct Session;

  private:
    void Send(const std::string& line);
    void StopSession(bool quit);

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<Session> session_;
};
