#pragma once
// A game process for native tests: windows set by the test, and one process whose memory is a
// byte image served at an address (by default the game's image base). It counts what the
// routines under test ask of it, so a test can see that nothing was opened without a window,
// that every handle was closed, and how many opens and reads a piece of work costs.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/os/game_process.h"

class FakeGameProcess : public GameProcess {
  public:
    static constexpr std::uint32_t kGameProcessId = 4242;

    // How a read that meets an unreadable byte of the image comes back.
    enum class UnreadableRead {
        Refused,    // as on Windows: the read fails and reports 0 bytes
        ReadsBytes  // as under Wine: the bytes come back as if they were readable
    };

    void AddWindow(const std::string& className, const std::string& title,
                   std::uint32_t processId = kGameProcessId);
    void RemoveWindows() { windows_.clear(); }

    // The game process's memory: image at base, readable to its end; nothing else is mapped.
    void ServeImage(std::string image, std::uint64_t base = 0x400000);
    // Makes every byte from base + readableBytes on unreadable (committed, no access).
    void HideTail(std::uint64_t readableBytes) { readable_ = readableBytes; }
    std::string& image() { return image_; }
    std::uint64_t base() const { return base_; }

    UnreadableRead unreadableRead = UnreadableRead::Refused;
    // A read that runs into bytes it cannot read delivers the readable bytes before them and
    // reports that many, as a system that stops part way and says how far it got.
    bool shortReads = false;
    bool refuseOpen = false;
    std::string exePath;

    // What was asked.
    int opens = 0;  // successful opens
    int reads = 0;  // read calls, whatever they returned
    struct ReadCall {
        std::uint64_t address;
        std::size_t count;
    };
    std::vector<ReadCall> readLog;  // every read call, in order
    int queries = 0;
    struct Write {
        std::uint64_t address;
        std::string bytes;
    };
    std::vector<Write> writes;
    std::size_t openHandles() const { return handles_.size(); }

    WindowRef FindTopWindow(const std::string& className, const std::string& title) override;
    std::uint32_t WindowProcessId(WindowRef window) override;
    ProcessRef OpenProcess(std::uint32_t processId) override;
    void CloseProcess(ProcessRef process) override;
    std::size_t ReadMemory(ProcessRef process, std::uint64_t address, void* buffer,
                           std::size_t count) override;
    std::size_t WriteMemory(ProcessRef process, std::uint64_t address, const void* data,
                            std::size_t count) override;
    std::optional<MemoryRegion> QueryRegion(ProcessRef process, std::uint64_t address) override;
    std::string FirstModuleFileName(ProcessRef process) override;

  private:
    struct Window {
        std::string className;
        std::string title;
        std::uint32_t processId;
    };
    bool Mapped(std::uint64_t address, std::size_t count) const;
    bool Readable(std::uint64_t address, std::size_t count) const;

    std::vector<Window> windows_;
    std::string image_;
    std::uint64_t base_ = 0x400000;
    std::uint64_t readable_ = 0;
    std::set<ProcessRef> handles_;
    ProcessRef nextHandle_ = 0x100;
};
