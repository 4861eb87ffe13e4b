#pragma once
// Looking up a host's addresses within a deadline. The system's lookup cannot be given a time
// limit, so it runs on a thread of its own and the caller waits for it no longer than its
// deadline; a lookup that outlives the wait goes on alone and its answer is dropped. That
// thread holds only what it owns (its copies of the host and the resolver, and the shared
// answer), never anything of the caller's.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/wait_slices.h"

namespace net {

// One address of a host: what a socket and its connection need.
struct HostAddress {
    int family = 0;
    int socktype = 0;
    int protocol = 0;
    std::string sockaddr;  // the system's socket address, as bytes
};

// Gives the addresses of host for port; false when it has none. The program's is the
// system's lookup; a test may put in its own, which runs on the lookup's thread and may outlive
// the test that set it (so it must own what it uses).
using NameResolver =
    std::function<bool(const std::string& host, std::uint16_t port, std::vector<HostAddress>& out)>;

// Puts resolver in place of the current one while the object lives.
class ScopedNameResolver {
  public:
    explicit ScopedNameResolver(NameResolver resolver);
    ~ScopedNameResolver();
    ScopedNameResolver(const ScopedNameResolver&) = delete;
    ScopedNameResolver& operator=(const ScopedNameResolver&) = delete;

  private:
    NameResolver saved_;
};

enum class LookupStatus {
    Found,
    Unknown,    // the host has no address
    TimedOut,   // the deadline passed first
    Cancelled,  // cancel became true first
};

// Looks host up, waiting until the deadline at the most (and no more than about 50 ms after
// cancel, when given, became true). With Found, out holds the addresses.
LookupStatus LookUpHost(const std::string& host, std::uint16_t port, const Deadline& deadline,
                        std::vector<HostAddress>& out, const std::atomic<bool>* cancel = nullptr);

}  // namespace net
