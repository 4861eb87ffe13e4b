// What the two socket implementations share: ownership of the handle.
#include "platform/net/tcp_socket.h"

namespace net {

TcpSocket::~TcpSocket() {
    Close();
}

TcpSocket::TcpSocket(TcpSocket&& other) noexcept : handle_(other.handle_) {
    other.handle_ = kNone;
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = kNone;
    }
    return *this;
}

TcpListener::~TcpListener() {
    Close();
}

}  // namespace net
