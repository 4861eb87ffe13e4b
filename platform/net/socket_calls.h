#pragma once
// The operating system's socket calls beneath TcpSocket (Winsock in tcp_socket_win32.cpp, POSIX
// in tcp_socket_posix.cpp): what differs between the two, so that what they do alike, such as
// trying a host's addresses one after another, is written once in tcp_socket.cpp.

#include <cstdint>
#include <string>

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#endif

namespace net::sys {

// Starts the socket library for the process, once (Winsock); nothing elsewhere.
void Start();
// A non-blocking stream socket for the address; -1 when none can be made.
std::intptr_t OpenFor(const addrinfo& address);
// Starts a connection: 0 when it is made at once, else the system's error code.
int StartConnect(std::intptr_t socket, const addrinfo& address);
// The code StartConnect gives while the connection is still being made.
bool InProgress(int error);
// The outcome of a connection that was in progress once the socket is writable: 0 or an error.
int ConnectOutcome(std::intptr_t socket);
// The error of an attempt whose time ran out.
int TimedOutError();
// Waits for the socket to become readable, or writable (a failed connection attempt counts as
// ready too); false when the limit passed.
bool WaitFor(std::intptr_t socket, bool write, int timeoutMs);
void SetNoDelay(std::intptr_t socket);
void CloseSocket(std::intptr_t socket);
// Why a connection failed: "connection refused" and the like.
std::string ErrorText(int error);

}  // namespace net::sys
