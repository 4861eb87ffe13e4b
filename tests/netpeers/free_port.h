#pragma once
// A loopback port on which nothing listens at the moment of the call: for a server a test
// starts next, or for a client that must find nobody there.

#include <cstdint>

#include "platform/net/tcp_socket.h"

inline std::uint16_t FreeLoopbackPort() {
    net::TcpListener probe;
    return probe.Listen("127.0.0.1", 0) ? probe.Port() : 0;
}
