#pragma once
// One end of a line-based test conversation (IRC) over a socket, every wait bounded: what it
// reads is kept, so a test can look at every line its peer sent.

#include <string>
#include <vector>

#include "platform/net/tcp_socket.h"

class LineConnection {
  public:
    explicit LineConnection(net::TcpSocket socket) : socket_(std::move(socket)) {}
    LineConnection() = default;

    bool Connect(const std::string& host, std::uint16_t port, int timeoutMs);
    bool IsOpen() const { return socket_.IsOpen() && !closed_; }

    // The next line (CR LF or LF taken off) within timeoutMs; false when none came or the
    // peer closed.
    bool ReadLine(std::string& line, int timeoutMs);
    // Reads lines until one starts with prefix (true, the line in *found) or timeoutMs passed.
    bool WaitFor(const std::string& prefix, int timeoutMs, std::string* found = nullptr);
    // Reads whatever comes for ms milliseconds.
    void Drain(int ms);
    // Raw bytes, sent as they are.
    bool Send(const std::string& bytes);
    void Close() { socket_.Close(); }
    // True when the peer closed within timeoutMs (lines read meanwhile are kept).
    bool WaitClosed(int timeoutMs);

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    bool Fill(int timeoutMs);

    net::TcpSocket socket_;
    std::string buffer_;
    std::vector<std::string> lines_;
    bool closed_ = false;
};
