// TCP on POSIX sockets: non-blocking descriptors waited on with poll().
#include "platform/net/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/net/socket_calls.h"

namespace net {
namespace {

// Handles keep the descriptor widened to std::intptr_t; this narrows it back for the POSIX calls.
int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Adds O_NONBLOCK to the flags already set, so connect, send, recv and accept return at once
// (EINPROGRESS, EAGAIN) and every wait is left to poll() with its limit.
void MakeNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

}  // namespace

namespace sys {

void Start() {}

std::intptr_t OpenFor(const addrinfo& address) {
    // SOCK_CLOEXEC keeps the descriptor out of programs started through exec; a failure gives -1,
    // the value of TcpSocket::kNone.
    const int fd =
        socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return -1;
    MakeNonBlocking(fd);
    return fd;
}

int StartConnect(std::intptr_t socket, const addrinfo& address) {
    // 0 when the connection is made at once, else errno; on a non-blocking socket a pending
    // attempt gives EINPROGRESS.
    return connect(Fd(socket), address.ai_addr, address.ai_addrlen) == 0 ? 0 : errno;
}

bool InProgress(int error) {
    return error == EINPROGRESS;
}

// Once the socket turns writable, SO_ERROR holds the attempt's result: 0 on success, else an errno
// such as ECONNREFUSED; when getsockopt itself fails, its own errno is returned.
int ConnectOutcome(std::intptr_t socket) {
    int failure = 0;
    socklen_t size = sizeof failure;
    if (getsockopt(Fd(socket), SOL_SOCKET, SO_ERROR, &failure, &size) != 0) failure = errno;
    return failure;
}

int TimedOutError() {
    return ETIMEDOUT;
}

bool WaitFor(std::intptr_t socket, bool write, int timeoutMs) {
    pollfd p{Fd(socket), short(write ? POLLOUT : POLLIN), 0};
    for (;;) {
        // A negative limit polls once without waiting, since poll() takes -1 as no limit; true
        // means the socket is ready.
        const int n = poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
        if (n >= 0) return n > 0;
        if (errno != EINTR) return true;  // let the next call report the error
    }
}

void SetNoDelay(std::intptr_t socket) {
    int on = 1;
    // TCP_NODELAY sends small writes at once instead of holding them back to join later ones.
    setsockopt(Fd(socket), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

long long SendSome(std::intptr_t socket, std::string_view bytes) {
    for (;;) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE; a
        // full send buffer gives 0 bytes, other errors -1.
        const ssize_t sent = send(Fd(socket), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) return sent;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
}

ReadResult ReceiveSome(std::intptr_t socket, char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t got = recv(Fd(socket), buffer, capacity, 0);
        if (got > 0) return {IoStatus::Ok, std::size_t(got)};
        if (got == 0) return {IoStatus::Closed, 0};
        if (errno == EINTR) continue;
        // No data yet on the non-blocking socket: reported as TimedOut, for the caller to wait
        // again.
        if (errno == EAGAIN || errno == EWOULDBLOCK) return {IoStatus::TimedOut, 0};
        return {IoStatus::Failed, 0};
    }
}

std::intptr_t AcceptFrom(std::intptr_t listener) {
    // The accepted socket is made non-blocking like the connected ones, so its waits also go
    // through poll().
    const int fd = accept4(Fd(listener), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return -1;
    MakeNonBlocking(fd);
    return fd;
}

void CloseSocket(std::intptr_t socket) {
    close(Fd(socket));
}

// The common connection failures get the same fixed phrases as on Windows; others take the C
// library's text.
std::string ErrorText(int error) {
    switch (error) {
        case ECONNREFUSED:
            return "connection refused";
        case ETIMEDOUT:
            return "connection timed out";
        case ENETUNREACH:
        case EHOSTUNREACH:
            return "host unreachable";
        default:
            return std::strerror(error);
    }
}

}  // namespace sys

std::string TcpSocket::LocalAddress() const {
    if (handle_ == kNone) return "";
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    if (getsockname(Fd(handle_), reinterpret_cast<sockaddr*>(&local), &size) != 0) return "";
    char text[INET6_ADDRSTRLEN] = {};
    if (getnameinfo(reinterpret_cast<sockaddr*>(&local), size, text, sizeof text, nullptr, 0,
                    NI_NUMERICHOST) != 0) {
        return "";
    }
    return text;
}

bool TcpListener::Listen(const std::string& address, std::uint16_t port) {
    // A socket from an earlier call is closed first; on each failure below nothing stays open and
    // false is returned.
    Close();
    sockaddr_storage where{};
    socklen_t size = 0;
    int family = AF_INET;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&where);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&where);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        size = sizeof *v4;
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        family = AF_INET6;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        size = sizeof *v6;
    } else {
        return false;
    }
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (bind(fd, reinterpret_cast<sockaddr*>(&where), size) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return false;
    }
    MakeNonBlocking(fd);
    sockaddr_storage bound{};
    socklen_t boundSize = sizeof bound;
    // Reads back the port actually bound: with port 0 the system picks a free one, which Port()
    // then reports.
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundSize);
    port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                    : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
    handle_ = fd;
    return true;
}

}  // namespace net
