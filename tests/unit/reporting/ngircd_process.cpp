/*
 * Runs ngircd as a child process for the tests. Start picks a free loopback port, writes a
 * configuration file into the given folder and forks a child that execs ngircd in the foreground.
 * The destructor sends SIGTERM and, if the child has not ended within about 3 s, SIGKILL. It reaps
 * the child in either case. Start returns once the fork is done, without waiting for the server to
 * listen.
 */
#include "tests/unit/reporting/ngircd_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/netpeers/free_port.h"

namespace {

// Waits up to ms for the child to end; true when it did.
bool Reaped(pid_t pid, int ms) {
    // Polls every 10 ms with WNOHANG, so it never blocks; at most about ms/10 + 1 polls.
    for (int waited = 0; waited <= ms; waited += 10) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

bool NgircdProcess::Start(const std::string& folder, const std::string& channel) {
    // 0 means that no free port was found.
    port_ = FreeLoopbackPort();
    if (port_ == 0) return false;
    const std::string config = folder + "/ngircd.conf";
    std::ofstream out(config);
    out << "[Global]\n"
        << "\tName = " << kServerName << "\n"
        << "\tInfo = Puckwarden test server\n"
        << "\tListen = 127.0.0.1\n"
        << "\tPorts = " << port_ << "\n"
        << "\tMotdPhrase = \"test\"\n"
        << "\tPidFile = " << folder << "/ngircd.pid\n"
        << "\tAdminInfo1 = test\n\tAdminInfo2 = test\n\tAdminEMail = nobody@localhost\n"
        << "[Limits]\n\tMaxConnectionsIP = 0\n\tPingTimeout = 120\n\tPongTimeout = 20\n"
        << "\tMaxNickLength = 30\n\tMaxPenaltyTime = 0\n"
        << "[Options]\n\tDNS = no\n\tIdent = no\n\tPAM = no\n\tAllowRemoteOper = no\n"
        << "[Channel]\n\tName = " << channel << "\n\tTopic = test\n";
    out.close();
    // Checks the stream after close, so a failed write or close makes Start return false.
    if (!out) return false;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        // ngircd's own messages go nowhere: the test looks at what the server relays.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        // -n keeps ngircd in the foreground, so pid_ is the server's own process and the
        // destructor's signals reach it.
        execlp("ngircd", "ngircd", "-n", "-f", config.c_str(), static_cast<char*>(nullptr));
        // _exit, so a child whose exec failed ends at once and does not run the parent's exit
        // handlers.
        _exit(127);
    }
    return true;
}

NgircdProcess::~NgircdProcess() {
    // -1 while Start never forked, so there is nothing to end.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    if (!Reaped(pid_, 3000)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}
