#pragma once
// The operating system's socket calls beneath TcpSocket (Winsock in tcp_socket_win32.cpp, POSIX
// in tcp_socket_posix.cpp): what differs between the two, so that what they do alike, such as
// trying a host's addresses one after another or sending within a deadline, is written once in
// tcp_socket.cpp.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/tcp_socket.h"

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
// Sends what the system takes of bytes at once: the count sent, 0 when it would have to wait,
// -1 when the connection failed.
long long SendSome(std::intptr_t socket, std::string_view bytes);
// Reads what has arrived, at most capacity bytes: Ok with the count, Closed at the end of the
// stream, TimedOut when nothing was there after all, Failed on an error.
ReadResult ReceiveSome(std::intptr_t socket, char* buffer, std::size_t capacity);
// Takes a waiting connection as a non-blocking socket; -1 when there is none.
std::intptr_t AcceptFrom(std::intptr_t listener);
void CloseSocket(std::intptr_t socket);
// Why a connection failed: "connection refused" and the like.
std::string ErrorText(int error);

}  // namespace net::sys
