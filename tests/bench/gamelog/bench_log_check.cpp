// The cost of one log check as the "Check Logs" button runs it: two logs read from their files
// and compared. Two full-match logs, then the pairs within the reader's bounds that cost a
// check the most (tables as large as a section holds, every cell differing).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "gamelog/log_check_reader.h"
#include "gamelog/log_checker_window.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/costly_log_pairs.h"
#include "tests/fixtures/match_logs.h"
#include "tests/unit/support/fake_desktop.h"
#include "tests/unit/support/temp_dir.h"

namespace {

// The most memory the process has held so far, in MiB.
double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Checks own against opponent runs times: the median time in ms.
double MedianCheckMs(TForm3& form, const std::string& own, const std::string& opponent, int runs) {
    form.RzButtonEdit1.SetText(own);
    form.RzButtonEdit2.SetText(opponent);
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        form.Button1Click();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main() {
    TempDir dir;
    FakeDesktop desktop;
    desktop.programPath = dir / "Puckwarden.exe";
    ScopedService<Desktop> useDesktop(Os().desktop, &desktop);
    LanguageManager languages;
    GameLogCheckReader reader;
    TForm3 form(languages, reader);

    // Each log under its own name after a backslash, so that both name checks pass.
    CreateFolder(dir / "logs");
    const auto pathOf = [&](const std::string& name) { return dir / ("logs\\" + name); };

    MatchLogSpec alice;
    MatchLogSpec bob;
    bob.user = "Bob";
    bob.decimalSeparator = ',';
    const std::string own = pathOf(MatchLogName(alice));
    const std::string opponent = pathOf(MatchLogName(bob));
    WriteWholeFile(own, MatchLogFile(alice));
    WriteWholeFile(opponent, MatchLogFile(bob));
    const double realMs = MedianCheckMs(form, own, opponent, 41);
    if (form.Checkmemo.Lines.empty() || form.Checkmemo.Lines.back() != "NO CHEATS!") {
        std::fprintf(stderr, "log check: the two logs did not compare clean\n");
        return 1;
    }
    std::printf("log check: two full-match logs %.2f ms (median of 41), peak RSS %.0f MiB\n",
                realMs, PeakRssMiB());

    const struct {
        const char* name;
        LogPair (*make)();
    } pairs[] = {{"long titles", LongTitlesPair}, {"many differences", ManyDifferencesPair}};
    for (const auto& p : pairs) {
        const LogPair pair = p.make();
        const std::string ownPath = pathOf(pair.own.LogName);
        const std::string opponentPath = pathOf(pair.opponent.LogName);
        WriteWholeFile(ownPath, AssembleGameLog(pair.own));
        WriteWholeFile(opponentPath, AssembleGameLog(pair.opponent));
        const double ms = MedianCheckMs(form, ownPath, opponentPath, 5);
        std::printf(
            "log check: crafted pair at the reader's bounds, %s: %.0f ms (median of 5), "
            "%zu lines, peak RSS so far %.0f MiB\n",
            p.name, ms, form.Checkmemo.Lines.size(), PeakRssMiB());
    }
    return 0;
}
