// Two logs from anywhere, checked against each other as "Check Logs" does: whatever their bytes,
// the check ends (in the fuzzer's time and memory limits) and writes no line that a log's bytes
// could break into two.
//
// Input: a 4-byte little-endian length n, then n bytes of the own log, then the opponent's.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gamelog/log_check_reader.h"
#include "gamelog/log_checker_window.h"
#include "platform/os/desktop.h"
#include "platform/os/filesystem.h"

namespace {

// The program folder, where differing roster copies go.
class FolderDesktop : public Desktop {
  public:
    explicit FolderDesktop(std::string folder) : folder_(std::move(folder)) {}
    std::string ProgramPath() override { return folder_ + "/Puckwarden.exe"; }
    bool ClaimSingleInstance(const std::string&, std::uintptr_t* handle) override {
        *handle = 0;
        return true;
    }
    bool KeyboardLayoutLoads(const std::string&) override { return false; }
    void OpenInBrowser(const std::string&) override {}
    void OpenMailLink(const std::string&) override {}
    std::optional<std::string> LongPathOf(const std::string&) override { return std::nullopt; }

  private:
    std::string folder_;
};

// The folder the logs and the roster copies go to: in memory where the system offers it, so
// that writing them costs no disk.
std::string MakeFolder() {
    const char* base = std::getenv("TMPDIR");
    const std::string parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                               : base && *base               ? base
                                                             : "/tmp";
    std::string pattern = parent + "/fuzzlogcheck.XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// The folder, removed when the fuzzer ends (before the text naming it is destroyed).
const std::string& Folder() {
    static const std::string folder = MakeFolder();
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(Folder(), ignored);
                                      }) == 0;
    (void)removedAtExit;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = Folder();
    static FolderDesktop desktop(folder);
    Os().desktop = &desktop;
    if (size < 4) return 0;
    size_t first =
        size_t(data[0]) | size_t(data[1]) << 8 | size_t(data[2]) << 16 | size_t(data[3]) << 24;
    const std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
    first = std::min(first, rest.size());
    WriteWholeFile(folder + "/own.log", rest.substr(0, first));
    WriteWholeFile(folder + "/opponent.log", rest.substr(first));

    // A window of its own for each input, so that every allocation of an input is freed by its
    // end, as the leak check expects. It checks twice, the second time with the logs swapped,
    // as a user checks again in the same window: what the first check left is there.
    LanguageManager languages;
    GameLogCheckReader reader;
    TForm3 form(languages, reader);
    for (const bool swapped : {false, true}) {
        form.RzButtonEdit1.SetText(folder + (swapped ? "/opponent.log" : "/own.log"));
        form.RzButtonEdit2.SetText(folder + (swapped ? "/own.log" : "/opponent.log"));
        form.Button1Click();
        for (const std::string& line : form.Checkmemo.Lines) {
            if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
        }
    }
    return 0;
}
