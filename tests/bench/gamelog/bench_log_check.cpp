// The cost of one log check: two full-match logs read from their files and compared, as the
// "Check Logs" button runs it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "gamelog/log_check_reader.h"
#include "gamelog/log_checker_window.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/match_logs.h"
#include "tests/unit/support/fake_desktop.h"
#include "tests/unit/support/temp_dir.h"

int main() {
    TempDir dir;
    FakeDesktop desktop;
    desktop.programPath = dir / "Puckwarden.exe";
    ScopedService<Desktop> useDesktop(Os().desktop, &desktop);

    MatchLogSpec alice;
    MatchLogSpec bob;
    bob.user = "Bob";
    bob.decimalSeparator = ',';
    // The name check takes what follows the last backslash.
    const std::string own = dir.path() + "\\" + MatchLogName(alice);
    const std::string opponent = dir.path() + "\\" + MatchLogName(bob);
    WriteWholeFile(own, MatchLogFile(alice));
    WriteWholeFile(opponent, MatchLogFile(bob));

    LanguageManager languages;
    GameLogCheckReader reader;
    TForm3 form(languages, reader);
    form.RzButtonEdit1.SetText(own);
    form.RzButtonEdit2.SetText(opponent);

    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (int i = 0; i < 41; ++i) {
        const auto start = Clock::now();
        form.Button1Click();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (form.Checkmemo.Lines.empty() || form.Checkmemo.Lines.back() != "NO CHEATS!") {
        std::fprintf(stderr, "log check: the two logs did not compare clean\n");
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    // The median of the runs; two full-match logs, read from disk and compared.
    std::printf("log check: %.2f ms\n", ms[ms.size() / 2]);
    return 0;
}
