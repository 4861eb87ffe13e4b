#pragma once
// A real IRC server for the tests: ngircd on 127.0.0.1 with a configuration written for this
// run (its own port, pid file and channel, a longer nick length, no flood penalty). It is
// ended by its own process id when the object goes, so a failed test ends it too.

#include <sys/types.h>

#include <cstdint>
#include <string>

class NgircdProcess {
  public:
    static constexpr char kServerName[] = "irc.puckwarden.test";

    // Writes the configuration into folder and starts ngircd in the foreground on a free
    // port; false when it cannot be started.
    bool Start(const std::string& folder, const std::string& channel);
    ~NgircdProcess();

    std::uint16_t Port() const { return port_; }

  private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};
