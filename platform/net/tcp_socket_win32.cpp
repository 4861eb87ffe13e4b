// TCP on Winsock: non-blocking sockets waited on with select(), which, unlike WSAPoll, also
// reports a connection attempt that failed.
#include "platform/net/tcp_socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <mutex>

#include "platform/net/wait_slices.h"

namespace net {
namespace {

SOCKET Sock(std::intptr_t handle) {
    return static_cast<SOCKET>(handle);
}

// Winsock is started once for the process and stays up until it ends.
void StartWinsock() {
    static std::once_flag once;
    std::call_once(once, [] {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    });
}

void MakeNonBlocking(SOCKET s) {
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
}

// Waits for the socket to become readable, or writable (a failed connection attempt counts
// as ready too); false when the limit passed.
bool WaitFor(SOCKET s, bool write, int timeoutMs) {
    fd_set set, failed;
    FD_ZERO(&set);
    FD_ZERO(&failed);
    FD_SET(s, &set);
    FD_SET(s, &failed);
    timeval limit{};
    if (timeoutMs > 0) {
        limit.tv_sec = timeoutMs / 1000;
        limit.tv_usec = (timeoutMs % 1000) * 1000;
    }
    const int n = select(0, write ? nullptr : &set, write ? &set : nullptr, &failed, &limit);
    return n != 0;
}

std::string ErrorText(int error) {
    switch (error) {
        case WSAECONNREFUSED:
            return "connection refused";
        case WSAETIMEDOUT:
            return "connection timed out";
        case WSAENETUNREACH:
        case WSAEHOSTUNREACH:
            return "host unreachable";
        default:
            return "socket error " + std::to_string(error);
    }
}

}  // namespace

bool TcpSocket::Connect(const std::string& host, std::uint16_t port, int timeoutMs,
                        std::string* error, const std::atomic<bool>* cancel) {
    StartWinsock();
    Close();
    const Deadline deadline(timeoutMs);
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
        const SOCKET s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s == INVALID_SOCKET) continue;
        MakeNonBlocking(s);
        int failure = 0;
        if (connect(s, a->ai_addr, int(a->ai_addrlen)) != 0) failure = WSAGetLastError();
        if (failure == WSAEWOULDBLOCK) {
            failure = WSAETIMEDOUT;
            while (!deadline.Passed() && !(cancel && *cancel)) {
                if (!WaitFor(s, true, deadline.Slice())) continue;
                int size = sizeof failure;
                if (getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&failure), &size) !=
                    0) {
                    failure = WSAGetLastError();
                }
                break;
            }
            if (cancel && *cancel) why = "connection cancelled";
        }
        if (failure == 0) {
            BOOL on = TRUE;
            setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
            handle_ = static_cast<std::intptr_t>(s);
        } else {
            if (!(cancel && *cancel)) why = ErrorText(failure);
            closesocket(s);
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
        const int sent = send(Sock(handle_), bytes.data(), int(bytes.size()), 0);
        if (sent > 0) {
            bytes.remove_prefix(std::size_t(sent));
            continue;
        }
        if (sent < 0 && WSAGetLastError() != WSAEWOULDBLOCK) return IoStatus::Failed;
        if (deadline.Passed()) return IoStatus::TimedOut;
        WaitFor(Sock(handle_), true, deadline.Remaining());
    }
    return IoStatus::Ok;
}

ReadResult TcpSocket::Receive(char* buffer, std::size_t capacity, int timeoutMs) {
    if (handle_ == kNone) return {IoStatus::Failed, 0};
    if (!WaitFor(Sock(handle_), false, timeoutMs)) return {IoStatus::TimedOut, 0};
    const int got = recv(Sock(handle_), buffer, int(capacity), 0);
    if (got > 0) return {IoStatus::Ok, std::size_t(got)};
    if (got == 0) return {IoStatus::Closed, 0};
    if (WSAGetLastError() == WSAEWOULDBLOCK) return {IoStatus::TimedOut, 0};
    return {IoStatus::Failed, 0};
}

void TcpSocket::ShutdownSend() {
    if (handle_ != kNone) shutdown(Sock(handle_), SD_SEND);
}

void TcpSocket::Close() {
    if (handle_ == kNone) return;
    closesocket(Sock(handle_));
    handle_ = kNone;
}

std::string TcpSocket::LocalAddress() const {
    if (handle_ == kNone) return "";
    sockaddr_storage local{};
    int size = sizeof local;
    if (getsockname(Sock(handle_), reinterpret_cast<sockaddr*>(&local), &size) != 0) return "";
    char text[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<sockaddr*>(&local), size, text, sizeof text, nullptr, 0,
                    NI_NUMERICHOST) != 0) {
        return "";
    }
    return text;
}

bool TcpListener::Listen(const std::string& address, std::uint16_t port) {
    StartWinsock();
    Close();
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(address.c_str(), service.c_str(), &hints, &found) != 0) return false;
    const SOCKET s = socket(found->ai_family, SOCK_STREAM, 0);
    bool ok = s != INVALID_SOCKET;
    if (ok) {
        // Without this a second program could bind the same port beside ours on Windows.
        BOOL exclusive = TRUE;
        setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
                   sizeof exclusive);
        ok = bind(s, found->ai_addr, int(found->ai_addrlen)) == 0 && listen(s, 16) == 0;
    }
    freeaddrinfo(found);
    if (!ok) {
        if (s != INVALID_SOCKET) closesocket(s);
        return false;
    }
    MakeNonBlocking(s);
    sockaddr_storage bound{};
    int size = sizeof bound;
    getsockname(s, reinterpret_cast<sockaddr*>(&bound), &size);
    port_ = ntohs(bound.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                             : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
    handle_ = static_cast<std::intptr_t>(s);
    return true;
}

bool TcpListener::Accept(TcpSocket& out, int timeoutMs) {
    if (handle_ == TcpSocket::kNone) return false;
    if (!WaitFor(Sock(handle_), false, timeoutMs)) return false;
    const SOCKET s = accept(Sock(handle_), nullptr, nullptr);
    if (s == INVALID_SOCKET) return false;
    MakeNonBlocking(s);
    out.Close();
    out.handle_ = static_cast<std::intptr_t>(s);
    return true;
}

void TcpListener::Close() {
    if (handle_ == TcpSocket::kNone) return;
    closesocket(Sock(handle_));
    handle_ = TcpSocket::kNone;
    port_ = 0;
}

}  // namespace net
