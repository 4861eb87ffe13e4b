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
#include <chrono>
#include <cstring>

#include "platform/net/wait_slices.h"

namespace net {
namespace {

int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

void MakeNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

// Waits for the descriptor to become readable (or writable); false when the limit passed.
bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
        if (n >= 0) return n > 0;
        if (errno != EINTR) return true;  // let the next call report the error
    }
}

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

}  // namespace

bool TcpSocket::Connect(const std::string& host, std::uint16_t port, int timeoutMs,
                        std::string* error, const std::atomic<bool>* cancel) {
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
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        MakeNonBlocking(fd);
        int result = connect(fd, a->ai_addr, a->ai_addrlen);
        int failure = result == 0 ? 0 : errno;
        if (failure == EINPROGRESS) {
            failure = ETIMEDOUT;
            while (!deadline.Passed() && !(cancel && *cancel)) {
                if (!WaitFor(fd, POLLOUT, deadline.Slice())) continue;
                socklen_t size = sizeof failure;
                if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0) failure = errno;
                break;
            }
            if (cancel && *cancel) why = "connection cancelled";
        }
        if (failure == 0) {
            int on = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            handle_ = fd;
        } else {
            if (!(cancel && *cancel)) why = ErrorText(failure);
            close(fd);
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
        const ssize_t sent = send(Fd(handle_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(std::size_t(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return IoStatus::Failed;
        if (deadline.Passed()) return IoStatus::TimedOut;
        WaitFor(Fd(handle_), POLLOUT, deadline.Remaining());
    }
    return IoStatus::Ok;
}

ReadResult TcpSocket::Receive(char* buffer, std::size_t capacity, int timeoutMs) {
    if (handle_ == kNone) return {IoStatus::Failed, 0};
    if (!WaitFor(Fd(handle_), POLLIN, timeoutMs)) return {IoStatus::TimedOut, 0};
    for (;;) {
        const ssize_t got = recv(Fd(handle_), buffer, capacity, 0);
        if (got > 0) return {IoStatus::Ok, std::size_t(got)};
        if (got == 0) return {IoStatus::Closed, 0};
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return {IoStatus::TimedOut, 0};
        return {IoStatus::Failed, 0};
    }
}

void TcpSocket::ShutdownSend() {
    if (handle_ != kNone) shutdown(Fd(handle_), SHUT_WR);
}

void TcpSocket::Close() {
    if (handle_ == kNone) return;
    close(Fd(handle_));
    handle_ = kNone;
}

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
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundSize);
    port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                    : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
    handle_ = fd;
    return true;
}

bool TcpListener::Accept(TcpSocket& out, int timeoutMs) {
    if (handle_ == TcpSocket::kNone) return false;
    if (!WaitFor(Fd(handle_), POLLIN, timeoutMs)) return false;
    const int fd = accept4(Fd(handle_), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return false;
    MakeNonBlocking(fd);
    out.Close();
    out.handle_ = fd;
    return true;
}

void TcpListener::Close() {
    if (handle_ == TcpSocket::kNone) return;
    close(Fd(handle_));
    handle_ = TcpSocket::kNone;
    port_ = 0;
}

}  // namespace net
