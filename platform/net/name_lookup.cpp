/*
 * Runs the host lookup on a detached thread and lets the caller wait for the answer in slices of
 * the deadline, checking cancel between them. The thread and the caller share only a LookupAnswer
 * held by a shared pointer, so either may finish first. The resolver is copied under
 * g_resolverLock, which ScopedNameResolver also takes when it swaps the resolver.
 */
#include "platform/net/name_lookup.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/net/socket_calls.h"

namespace net {

namespace {

bool SystemLookup(const std::string& host, std::uint16_t port, std::vector<HostAddress>& out) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) return false;
    // Each address is copied out as bytes before freeaddrinfo releases the list, so no HostAddress
    // points into it.
    for (const addrinfo* a = found; a; a = a->ai_next) {
        out.push_back({a->ai_family, a->ai_socktype, a->ai_protocol,
                       std::string(reinterpret_cast<const char*>(a->ai_addr), a->ai_addrlen)});
    }
    freeaddrinfo(found);
    return !out.empty();
}

std::mutex g_resolverLock;
NameResolver g_resolver = SystemLookup;

NameResolver CurrentResolver() {
    const std::lock_guard<std::mutex> hold(g_resolverLock);
    return g_resolver;
}

// What the lookup's thread and the waiting caller share.
struct LookupAnswer {
    std::mutex lock;
    std::condition_variable ready;
    bool done = false;
    bool found = false;
    std::vector<HostAddress> addresses;
};

}  // namespace

ScopedNameResolver::ScopedNameResolver(NameResolver resolver) {
    const std::lock_guard<std::mutex> hold(g_resolverLock);
    saved_ = std::move(g_resolver);
    g_resolver = std::move(resolver);
}

// Restores the resolver this object replaced, so nested scopes unwind correctly when destroyed in
// reverse order.
ScopedNameResolver::~ScopedNameResolver() {
    const std::lock_guard<std::mutex> hold(g_resolverLock);
    g_resolver = std::move(saved_);
}

LookupStatus LookUpHost(const std::string& host, std::uint16_t port, const Deadline& deadline,
                        std::vector<HostAddress>& out, const std::atomic<bool>* cancel) {
    if (host.empty()) return LookupStatus::Unknown;
    // Winsock must be started before getaddrinfo may be called on the lookup's thread.
    sys::Start();
    auto answer = std::make_shared<LookupAnswer>();
    try {
        // The lambda captures its own copies of the resolver and the host. When the caller
        // returns, or a ScopedNameResolver ends, the thread still has what it uses.
        std::thread([answer, resolver = CurrentResolver(), host, port] {
            std::vector<HostAddress> addresses;
            const bool found = resolver(host, port, addresses);
            const std::lock_guard<std::mutex> hold(answer->lock);
            answer->found = found;
            answer->addresses = std::move(addresses);
            answer->done = true;
            answer->ready.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return LookupStatus::Unknown;  // no thread can be started: nothing can be looked up
    }

    std::unique_lock<std::mutex> hold(answer->lock);
    // done is checked under the lock before each wait, so a notify sent earlier is not missed. A
    // timed-out or cancelled return leaves out untouched.
    while (!answer->done) {
        if (cancel && *cancel) return LookupStatus::Cancelled;
        if (deadline.Passed()) return LookupStatus::TimedOut;
        answer->ready.wait_for(hold, std::chrono::milliseconds(deadline.Slice()));
    }
    if (!answer->found) return LookupStatus::Unknown;
    out = std::move(answer->addresses);
    return LookupStatus::Found;
}

}  // namespace net
