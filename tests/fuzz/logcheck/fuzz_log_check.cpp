// Two logs from anywhere, checked against each other as "Check Logs" does: whatever their bytes,
// the check ends (in the fuzzer's time and memory limits) and writes no line that a log's bytes
// could break into two.
//
// Input: a 4-byte little-endian length n, then n bytes of the own log, then the opponent's.
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>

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

struct Session {
    std::string folder;
    std::unique_ptr<FolderDesktop> desktop;
    LanguageManager languages;
    GameLogCheckReader reader;
    std::unique_ptr<TForm3> form;

    Session() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/fuzzlogcheck.XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        desktop = std::make_unique<FolderDesktop>(folder);
        Os().desktop = desktop.get();
        form = std::make_unique<TForm3>(languages, reader);
        form->RzButtonEdit1.SetText(folder + "/own.log");
        form->RzButtonEdit2.SetText(folder + "/opponent.log");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    if (size < 4) return 0;
    size_t first =
        size_t(data[0]) | size_t(data[1]) << 8 | size_t(data[2]) << 16 | size_t(data[3]) << 24;
    const std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
    first = std::min(first, rest.size());
    WriteWholeFile(session.folder + "/own.log", rest.substr(0, first));
    WriteWholeFile(session.folder + "/opponent.log", rest.substr(first));

    session.form->Button1Click();
    for (const std::string& line : session.form->Checkmemo.Lines) {
        if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    }
    return 0;
}
