/*
 * Runs a loopback HTTP server on a background thread that takes one connection at a time, polling
 * Accept every 50 ms so the destructor's stop_ flag is noticed. Serve reads a whole request,
 * records it under m_, takes the next scripted reply (a plain 200 once the script is empty), sends
 * it and closes the connection. The test thread reads the recorded list under the same mutex, and
 * Header and Body are string helpers for a recorded request.
 */
#include "tests/netpeers/http_recorder.h"

#include <chrono>

#include "platform/net/wait_slices.h"

HttpRecorder::HttpRecorder() {
    // Port 0 asks the system for any free port, which Port() then reports.
    listener_.Listen("127.0.0.1", 0);
    thread_ = std::thread([this] {
        while (!stop_) {
            net::TcpSocket client;
            if (listener_.Accept(client, 50)) Serve(client);
        }
    });
}

HttpRecorder::~HttpRecorder() {
    stop_ = true;
    // The waits inside Serve also check stop_, so a Silence, Late or SlowBody reply in progress
    // ends early instead of holding up the join.
    thread_.join();
}

void HttpRecorder::Script(std::vector<Reply> replies) {
    std::lock_guard lock(m_);
    // Replies still pending are dropped; each later request takes one from the front.
    script_.assign(replies.begin(), replies.end());
}

void HttpRecorder::Serve(net::TcpSocket& client) {
    // The request: its head, then as many body bytes as Content-Length says.
    std::string request;
    const net::Deadline deadline(5000);
    char buffer[4096];
    for (;;) {
        const std::size_t end = request.find("\r\n\r\n");
        if (end != std::string::npos) {
            const std::string length = Header(request, "Content-Length");
            // Example: a head whose blank line starts at index 100 with "Content-Length: 6" gives
            // want = 100 + 4 + 6 = 110 bytes; without the header the head alone is enough.
            const std::size_t want = end + 4 + (length.empty() ? 0 : std::stoul(length));
            if (request.size() >= want) break;
        }
        // Giving up here records nothing and sends no reply.
        if (deadline.Passed() || stop_) return;
        const net::ReadResult got = client.Receive(buffer, sizeof buffer, deadline.Slice());
        // A peer that closes or fails still has whatever arrived recorded below; a timed-out slice
        // just loops.
        if (got.status == net::IoStatus::Closed || got.status == net::IoStatus::Failed) break;
        if (got.status == net::IoStatus::Ok) request.append(buffer, got.bytes);
    }
    Reply reply = Reply::Ok;
    {
        std::lock_guard lock(m_);
        // Recorded before replying, so WaitForRequests can succeed while a slow reply is still
        // going out.
        requests_.push_back(request);
        if (!script_.empty()) {
            reply = script_.front();
            script_.pop_front();
        }
    }
    // Sleeps in 10 ms steps so that stop_ cuts the wait short.
    const auto wait = [this](int ms) {
        const net::Deadline until(ms);
        while (!until.Passed() && !stop_)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    switch (reply) {
        case Reply::Ok:
            client.SendAll("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nstored", 2000);
            break;
        case Reply::OkWithCookie:
            client.SendAll(
                "HTTP/1.0 200 OK\r\nSet-Cookie: session=abc123; Path=/; HttpOnly\r\n"
                "Set-Cookie: lang=eng\r\nContent-Length: 6\r\n\r\nstored",
                2000);
            break;
        case Reply::ServerError:
            client.SendAll("HTTP/1.0 500 Internal Server Error\r\n\r\nbroken", 2000);
            break;
        case Reply::Redirect:
            client.SendAll("HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:1/elsewhere\r\n\r\n",
                           2000);
            break;
        case Reply::Silence:
            // Says nothing until the client gives up (or 5 s pass).
            for (const net::Deadline until(5000); !until.Passed() && !stop_;) {
                // Incoming bytes are discarded; reading only serves to notice the client closing.
                const auto got = client.Receive(buffer, sizeof buffer, 50);
                if (got.status == net::IoStatus::Closed || got.status == net::IoStatus::Failed)
                    break;
            }
            break;
        case Reply::Late:
            wait(3000);
            client.SendAll("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nstored", 2000);
            break;
        case Reply::SlowBody:
            client.SendAll("HTTP/1.0 200 OK\r\n\r\n", 2000);
            // About 5 s of single dots, 100 ms apart, unless a send fails first.
            for (int i = 0; i < 50 && !stop_; ++i) {
                if (client.SendAll(".", 2000) != net::IoStatus::Ok) break;
                wait(100);
            }
            break;
    }
    client.Close();
}

std::vector<std::string> HttpRecorder::Requests() const {
    std::lock_guard lock(m_);
    return requests_;
}

// Polls every 10 ms, copying the list each time under the lock.
bool HttpRecorder::WaitForRequests(std::size_t count, int timeoutMs) const {
    const net::Deadline deadline(timeoutMs);
    while (Requests().size() < count) {
        if (deadline.Passed()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string HttpRecorder::Body(const std::string& request) {
    const std::size_t end = request.find("\r\n\r\n");
    return end == std::string::npos ? "" : request.substr(end + 4);
}

std::string HttpRecorder::Header(const std::string& request, const std::string& name) {
    const std::string key = "\r\n" + name + ": ";
    const std::size_t at = request.find(key);
    const std::size_t head = request.find("\r\n\r\n");
    // Only headers inside the head count; the key begins with CRLF, so the request line never
    // matches, and the name is compared case-sensitively.
    if (at == std::string::npos || at >= head) return "";
    const std::size_t start = at + key.size();
    // The value runs to the next CRLF: "\r\nContent-Length: 6\r\n" gives "6".
    return request.substr(start, request.find("\r\n", start) - start);
}
