/*
 * Frames lines over a TcpSocket: Fill appends received bytes to buffer_, ReadLine cuts out the
 * first LF-terminated line and logs it in lines_, and the wait helpers loop ReadLine under one
 * deadline. closed_ is set once the peer closes or the socket fails, and cleared only by Connect.
 */
#include "tests/netpeers/line_connection.h"

#include <chrono>

#include "platform/net/wait_slices.h"

bool LineConnection::Connect(const std::string& host, std::uint16_t port, int timeoutMs) {
    // Reset so a reconnect starts without bytes or a closed state from the previous connection.
    closed_ = false;
    buffer_.clear();
    return socket_.Connect(host, port, timeoutMs, nullptr);
}

bool LineConnection::Fill(int timeoutMs) {
    char chunk[4096];
    const net::ReadResult got = socket_.Receive(chunk, sizeof chunk, timeoutMs);
    if (got.status == net::IoStatus::Closed || got.status == net::IoStatus::Failed) {
        closed_ = true;
        return false;
    }
    // A timeout appends nothing and leaves closed_ unchanged.
    if (got.status != net::IoStatus::Ok) return false;
    buffer_.append(chunk, got.bytes);
    return true;
}

bool LineConnection::ReadLine(std::string& line, int timeoutMs) {
    const net::Deadline deadline(timeoutMs);
    for (;;) {
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            // "PING :x\r\n" becomes "PING :x".
            if (!line.empty() && line.back() == '\r') line.pop_back();
            buffer_.erase(0, end + 1);
            lines_.push_back(line);
            return true;
        }
        // A partial line left in buffer_ after a close is never returned.
        if (closed_ || deadline.Passed()) return false;
        Fill(deadline.Remaining());
    }
}

bool LineConnection::WaitFor(const std::string& prefix, int timeoutMs, std::string* found) {
    const net::Deadline deadline(timeoutMs);
    std::string line;
    while (ReadLine(line, deadline.Remaining())) {
        // Lines that do not match are discarded; false means the deadline passed or the peer
        // closed first.
        if (line.compare(0, prefix.size(), prefix) == 0) {
            if (found) *found = line;
            return true;
        }
    }
    return false;
}

void LineConnection::Drain(int ms) {
    const net::Deadline deadline(ms);
    std::string line;
    while (!deadline.Passed() && !closed_)
        ReadLine(line, deadline.Remaining());
}

bool LineConnection::Send(const std::string& bytes) {
    return socket_.SendAll(bytes, 5000) == net::IoStatus::Ok;
}

bool LineConnection::WaitClosed(int timeoutMs) {
    const net::Deadline deadline(timeoutMs);
    std::string line;
    while (!closed_ && !deadline.Passed())
        ReadLine(line, deadline.Remaining());
    // Also true when the connection had already closed before the call.
    return closed_;
}
