/*
 * Runs scripted connections one at a time on a background thread. Each accepted socket is wrapped
 * in a LineConnection and run through the script with its running number. The lines it read are
 * then appended, under the mutex, to the list that Lines() copies out. The destructor raises the
 * stop flag and joins the thread.
 */
#include "tests/netpeers/scripted_irc_server.h"

ScriptedIrcServer::ScriptedIrcServer(Script script, std::uint16_t port)
    : script_(std::move(script)) {
    listener_.Listen("127.0.0.1", port);
    thread_ = std::thread([this] {
        while (!stop_) {
            net::TcpSocket socket;
            // The 50 ms accept wait lets the loop see stop_ soon after the destructor sets it, as
            // long as no script is running.
            if (!listener_.Accept(socket, 50)) continue;
            LineConnection client(std::move(socket));
            script_(client, connections_++);
            std::lock_guard lock(m_);
            lines_.insert(lines_.end(), client.Lines().begin(), client.Lines().end());
        }
    });
}

ScriptedIrcServer::~ScriptedIrcServer() {
    stop_ = true;
    thread_.join();
}

std::vector<std::string> ScriptedIrcServer::Lines() const {
    std::lock_guard lock(m_);
    return lines_;
}

void WelcomeAfterRegistration(LineConnection& client, int timeoutMs) {
    std::string nick;
    if (!client.WaitFor("NICK ", timeoutMs, &nick)) return;
    if (!client.WaitFor("USER ", timeoutMs)) return;
    // substr(5) drops the "NICK " prefix from the found line, so "NICK bob" is welcomed as bob.
    client.Send(":fake.server 001 " + nick.substr(5) + " :Welcome\r\n");
}
