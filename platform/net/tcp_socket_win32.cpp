// TCP on Winsock: non-blocking sockets waited on with select(), which, unlike WSAPoll, also
// reports a connection attempt that failed.
#include "platform/net/tcp_socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <mutex>

#include "platform/net/socket_calls.h"

namespace net {
namespace {

SOCKET Sock(std::intptr_t handle) {
    return static_cast<SOCKET>(handle);
}

// FIONBIO with a nonzero value makes the socket non-blocking, so calls return WSAEWOULDBLOCK
// instead of waiting.
void MakeNonBlocking(SOCKET s) {
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
}

}  // namespace

namespace sys {

// Winsock stays up until the process ends.
void Start() {
    // call_once runs WSAStartup a single time in the process, even when several threads reach it
    // at once; version 2.2 is asked for.
    static std::once_flag once;
    std::call_once(once, [] {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    });
}

std::intptr_t OpenFor(const addrinfo& address) {
    const SOCKET s = socket(address.ai_family, address.ai_socktype, address.ai_protocol);
    // INVALID_SOCKET becomes -1, the value of TcpSocket::kNone.
    if (s == INVALID_SOCKET) return -1;
    MakeNonBlocking(s);
    return static_cast<std::intptr_t>(s);
}

int StartConnect(std::intptr_t socket, const addrinfo& address) {
    return connect(Sock(socket), address.ai_addr, int(address.ai_addrlen)) == 0 ? 0
                                                                                : WSAGetLastError();
}

bool InProgress(int error) {
    // A non-blocking connect that is still pending fails with WSAEWOULDBLOCK here, not
    // WSAEINPROGRESS.
    return error == WSAEWOULDBLOCK;
}

// SO_ERROR holds the result of the connect attempt once select() has reported the socket: 0 on
// success, else a WSA error code.
int ConnectOutcome(std::intptr_t socket) {
    int failure = 0;
    int size = sizeof failure;
    if (getsockopt(Sock(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&failure), &size) !=
        0) {
        failure = WSAGetLastError();
    }
    return failure;
}

int TimedOutError() {
    return WSAETIMEDOUT;
}

// The socket goes into the exception set too, where a failed connect attempt shows up; so the wait
// ends early on failure and ConnectOutcome can read the error.
bool WaitFor(std::intptr_t socket, bool write, int timeoutMs) {
    const SOCKET s = Sock(socket);
    fd_set set, failed;
    FD_ZERO(&set);
    FD_ZERO(&failed);
    FD_SET(s, &set);
    FD_SET(s, &failed);
    timeval limit{};
    // A limit of 0 or less leaves limit at zero, so select() only looks without waiting; 1250 ms
    // becomes 1 s and 250000 microseconds.
    if (timeoutMs > 0) {
        limit.tv_sec = timeoutMs / 1000;
        limit.tv_usec = (timeoutMs % 1000) * 1000;
    }
    // Winsock ignores the first argument; a select() error (-1) also gives true, leaving the next
    // call to report it.
    const int n = select(0, write ? nullptr : &set, write ? &set : nullptr, &failed, &limit);
    return n != 0;
}

void SetNoDelay(std::intptr_t socket) {
    BOOL on = TRUE;
    setsockopt(Sock(socket), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
               sizeof on);
}

long long SendSome(std::intptr_t socket, std::string_view bytes) {
    // Windows raises no signal on a closed peer, so no flag is passed; a full send buffer gives 0,
    // other errors -1.
    const int sent = send(Sock(socket), bytes.data(), int(bytes.size()), 0);
    if (sent >= 0) return sent;
    return WSAGetLastError() == WSAEWOULDBLOCK ? 0 : -1;
}

ReadResult ReceiveSome(std::intptr_t socket, char* buffer, std::size_t capacity) {
    const int got = recv(Sock(socket), buffer, int(capacity), 0);
    if (got > 0) return {IoStatus::Ok, std::size_t(got)};
    if (got == 0) return {IoStatus::Closed, 0};
    // No data yet on the non-blocking socket: TimedOut, for the caller to wait again.
    if (WSAGetLastError() == WSAEWOULDBLOCK) return {IoStatus::TimedOut, 0};
    return {IoStatus::Failed, 0};
}

std::intptr_t AcceptFrom(std::intptr_t listener) {
    const SOCKET s = accept(Sock(listener), nullptr, nullptr);
    if (s == INVALID_SOCKET) return -1;
    MakeNonBlocking(s);
    return static_cast<std::intptr_t>(s);
}

void CloseSocket(std::intptr_t socket) {
    // Winsock sockets are closed with closesocket, not close.
    closesocket(Sock(socket));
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
            // Codes without a phrase are shown as "socket error" followed by the decimal code.
            return "socket error " + std::to_string(error);
    }
}

}  // namespace sys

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
    // Winsock must be started before getaddrinfo or socket is called; the old socket is then
    // closed.
    sys::Start();
    Close();
    addrinfo hints{};
    // AI_NUMERICHOST refuses host names, so no name lookup happens; the first address found is the
    // one bound.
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
        // Binds, then listens with a backlog of 16 pending connections.
        ok = bind(s, found->ai_addr, int(found->ai_addrlen)) == 0 && listen(s, 16) == 0;
    }
    // The address list is freed on both paths, before the result is looked at.
    freeaddrinfo(found);
    if (!ok) {
        if (s != INVALID_SOCKET) closesocket(s);
        return false;
    }
    MakeNonBlocking(s);
    sockaddr_storage bound{};
    int size = sizeof bound;
    getsockname(s, reinterpret_cast<sockaddr*>(&bound), &size);
    // The family is taken from the bound address, since getaddrinfo chose it; with port 0 this
    // reads back the port the system picked.
    port_ = ntohs(bound.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                             : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
    handle_ = static_cast<std::intptr_t>(s);
    return true;
}

}  // namespace net
