#pragma once
// A report site for the tests on 127.0.0.1: it keeps every request's raw bytes and answers
// each with the next reply of its script (then with a plain 200): a success that sets a
// cookie, an error status, a redirect, silence, a body that trickles in slowly, or a success
// that comes 3 s late.

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/tcp_socket.h"

class HttpRecorder {
  public:
    enum class Reply { Ok, OkWithCookie, ServerError, Redirect, Silence, SlowBody, Late };

    HttpRecorder();
    ~HttpRecorder();

    std::uint16_t Port() const { return listener_.Port(); }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(Port()); }
    void Script(std::vector<Reply> replies);

    // The requests received so far, each whole (head and body).
    std::vector<std::string> Requests() const;
    // Waits up to timeoutMs until count requests have been received.
    bool WaitForRequests(std::size_t count, int timeoutMs) const;
    // The body of a request: what follows the blank line.
    static std::string Body(const std::string& request);
    // A header's value in a request, "" when it has none.
    static std::string Header(const std::string& request, const std::string& name);

  private:
    void Serve(net::TcpSocket& client);

    net::TcpListener listener_;
    std::atomic<bool> stop_{false};
    mutable std::mutex m_;
    std::deque<Reply> script_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
