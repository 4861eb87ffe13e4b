#pragma once
// TCP over the operating system's sockets (Winsock on Windows, POSIX elsewhere): a connection
// with a time limit on every wait, and a listening socket for the servers that tests start.
// Every wait takes a limit in milliseconds, so no caller blocks without bound; a thread that
// must stop early waits in short slices and looks at its own stop mark between them.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

enum class IoStatus {
    Ok,
    Closed,    // the peer ended the connection (or it was shut down here)
    TimedOut,  // nothing within the limit
    Failed,    // an error of the connection
};

struct ReadResult {
    IoStatus status = IoStatus::Failed;
    std::size_t bytes = 0;
};

class TcpSocket {
  public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Looks up host (a name or a numeric address) and connects to the first of its addresses
    // that answers, all within timeoutMs, the lookup included. When cancel is given and becomes
    // true, gives up within about 50 ms. On failure error says why ("unknown host", "connection
    // refused", ...).
    bool Connect(const std::string& host, std::uint16_t port, int timeoutMs, std::string* error,
                 const std::atomic<bool>* cancel = nullptr);
    bool IsOpen() const { return handle_ != kNone; }

    // Sends every byte within timeoutMs.
    IoStatus SendAll(std::string_view bytes, int timeoutMs);
    // Waits up to timeoutMs for bytes and reads at most capacity of them.
    ReadResult Receive(char* buffer, std::size_t capacity, int timeoutMs);
    void Close();

    // The numeric address of this end of the connection, "" when unknown.
    std::string LocalAddress() const;

  private:
    friend class TcpListener;
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t handle_ = kNone;
};

class TcpListener {
  public:
    TcpListener() = default;
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // Listens on a numeric address; port 0 takes any free port (see Port()). False when the
    // port is taken or the address cannot be used.
    bool Listen(const std::string& address, std::uint16_t port);
    std::uint16_t Port() const { return port_; }
    // Waits up to timeoutMs for one connection.
    bool Accept(TcpSocket& out, int timeoutMs);
    void Close();

  private:
    std::intptr_t handle_ = TcpSocket::kNone;
    std::uint16_t port_ = 0;
};

}  // namespace net
