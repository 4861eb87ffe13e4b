// What the two socket implementations share: ownership and closing of the handle, making a
// connection, sending and receiving within a limit, and taking a connection on a listener.
#include "platform/net/tcp_socket.h"

#include "platform/net/socket_calls.h"
#include "platform/net/wait_slices.h"

namespace net {

TcpSocket::~TcpSocket() {
    Close();
}

TcpSocket::TcpSocket(TcpSocket&& other) noexcept : handle_(other.handle_) {
    other.handle_ = kNone;
}

void TcpSocket::Close() {
    if (handle_ == kNone) return;
    sys::CloseSocket(handle_);
    handle_ = kNone;
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = kNone;
    }
    return *this;
}

bool TcpSocket::Connect(const std::string& host, std::uint16_t port, int timeoutMs,
                        std::string* error, const std::atomic<bool>* cancel) {
    sys::Start();
    Close();
    const Deadline deadline(timeoutMs);
    const auto cancelled = [cancel] { return cancel && *cancel; };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (host.empty() || getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
        if (error) *error = "unknown host " + host;
        return false;
    }
    std::string why = "connection failed";
    for (addrinfo* a = found; a && handle_ == kNone; a = a->ai_next) {
        const std::intptr_t s = sys::OpenFor(*a);
        if (s == kNone) continue;
        int failure = sys::StartConnect(s, *a);
        if (sys::InProgress(failure)) {
            failure = sys::TimedOutError();
            while (!deadline.Passed() && !cancelled()) {
                if (!sys::WaitFor(s, true, deadline.Slice())) continue;
                failure = sys::ConnectOutcome(s);
                break;
            }
            if (cancelled()) why = "connection cancelled";
        }
        if (failure == 0) {
            sys::SetNoDelay(s);
            handle_ = s;
        } else {
            if (!cancelled()) why = sys::ErrorText(failure);
            sys::CloseSocket(s);
        }
    }
    freeaddrinfo(found);
    if (handle_ == kNone && error) *error = why;
    return handle_ != kNone;
}

IoStatus TcpSocket::SendAll(std::string_view bytes, int timeoutMs) {
    if (handle_ == kNone) return IoStatus::Failed;
    const Deadline deadline(timeoutMs);
    while (!bytes.empty()) {
        const long long sent = sys::SendSome(handle_, bytes);
        if (sent < 0) return IoStatus::Failed;
        if (sent > 0) {
            bytes.remove_prefix(std::size_t(sent));
            continue;
        }
        if (deadline.Passed()) return IoStatus::TimedOut;
        sys::WaitFor(handle_, true, deadline.Remaining());
    }
    return IoStatus::Ok;
}

ReadResult TcpSocket::Receive(char* buffer, std::size_t capacity, int timeoutMs) {
    if (handle_ == kNone) return {IoStatus::Failed, 0};
    if (!sys::WaitFor(handle_, false, timeoutMs)) return {IoStatus::TimedOut, 0};
    return sys::ReceiveSome(handle_, buffer, capacity);
}

TcpListener::~TcpListener() {
    Close();
}

bool TcpListener::Accept(TcpSocket& out, int timeoutMs) {
    if (handle_ == TcpSocket::kNone) return false;
    if (!sys::WaitFor(handle_, false, timeoutMs)) return false;
    const std::intptr_t s = sys::AcceptFrom(handle_);
    if (s == TcpSocket::kNone) return false;
    out.Close();
    out.handle_ = s;
    return true;
}

void TcpListener::Close() {
    if (handle_ == TcpSocket::kNone) return;
    sys::CloseSocket(handle_);
    handle_ = TcpSocket::kNone;
    port_ = 0;
}

}  // namespace net
