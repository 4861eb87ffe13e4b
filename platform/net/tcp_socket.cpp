// What the two socket implementations share: ownership and closing of the handle, making a
// connection, sending and receiving within a limit, and taking a connection on a listener.
#include "platform/net/tcp_socket.h"

#include <cstring>
#include <vector>

#include "platform/net/name_lookup.h"
#include "platform/net/socket_calls.h"
#include "platform/net/wait_slices.h"

namespace net {

// Closing in the destructor makes the object sole owner of the handle; a moved-from socket holds
// kNone and closes nothing.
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
    // Self-assignment is skipped, since closing first would otherwise lose the handle.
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
    // Any connection the object held is dropped first, so a failed Connect leaves the object
    // unconnected.
    Close();
    // One deadline covers the lookup and every connection attempt together, so a slow lookup
    // leaves less time for connecting.
    const Deadline deadline(timeoutMs);
    const auto cancelled = [cancel] { return cancel && *cancel; };
    std::vector<HostAddress> found;
    switch (LookUpHost(host, port, deadline, found, cancel)) {
        case LookupStatus::Found: break;
        case LookupStatus::Unknown:
            if (error) *error = "unknown host " + host;
            return false;
        case LookupStatus::TimedOut:
            if (error) *error = "no address for " + host + " in time";
            return false;
        case LookupStatus::Cancelled:
            if (error) *error = "connection cancelled";
            return false;
    }
    std::string why = "connection failed";
    // Tries the addresses in the lookup's order and stops at the first that connects. An address
    // too large for sockaddr_storage, or one no socket can be opened for, is passed over.
    for (const HostAddress& address : found) {
        if (handle_ != kNone) break;
        sockaddr_storage storage{};
        if (address.sockaddr.size() > sizeof storage) continue;
        std::memcpy(&storage, address.sockaddr.data(), address.sockaddr.size());
        addrinfo a{};
        a.ai_family = address.family;
        a.ai_socktype = address.socktype;
        a.ai_protocol = address.protocol;
        a.ai_addrlen = decltype(a.ai_addrlen)(address.sockaddr.size());
        a.ai_addr = reinterpret_cast<sockaddr*>(&storage);
        const std::intptr_t s = sys::OpenFor(a);
        if (s == kNone) continue;
        int failure = sys::StartConnect(s, a);
        if (sys::InProgress(failure)) {
            // The timed-out error is the default, so it stays the outcome when the deadline passes
            // or cancel comes before the socket is writable. A WaitFor without readiness only
            // rechecks the loop.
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
            // why keeps the text of the last failed address; after a cancel it keeps "connection
            // cancelled".
            if (!cancelled()) why = sys::ErrorText(failure);
            sys::CloseSocket(s);
        }
    }
    if (handle_ == kNone && error) *error = why;
    return handle_ != kNone;
}

IoStatus TcpSocket::SendAll(std::string_view bytes, int timeoutMs) {
    if (handle_ == kNone) return IoStatus::Failed;
    const Deadline deadline(timeoutMs);
    // Sends in as many parts as the system takes. The deadline is checked only after a send of 0
    // bytes, which then waits for writability for the remaining time; an empty input gives Ok at
    // once.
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
    // Waits once and reads once, so Ok may carry fewer bytes than capacity.
    if (!sys::WaitFor(handle_, false, timeoutMs)) return {IoStatus::TimedOut, 0};
    return sys::ReceiveSome(handle_, buffer, capacity);
}

TcpListener::~TcpListener() {
    Close();
}

bool TcpListener::Accept(TcpSocket& out, int timeoutMs) {
    if (handle_ == TcpSocket::kNone) return false;
    if (!sys::WaitFor(handle_, false, timeoutMs)) return false;
    // out is closed and takes the new handle only after a connection was accepted; on any failure
    // it keeps what it had.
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
