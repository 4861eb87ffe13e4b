#pragma once
// The operating system as the game access routines need it: top-level windows, another
// process's memory and its first module. A thin layer: every call is one system request, and
// the policy (which window, how much to read) lives in the portable routines above it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/os_services.h"

using ProcessRef = std::uintptr_t;  // an opened process (a HANDLE on Windows), 0 for none

// One region of a process's address space, as the system's memory query reports it: pages
// from base on that share one state and protection.
struct MemoryRegion {
    std::uint64_t base = 0;
    std::uint64_t size = 0;
    bool committed = false;  // backed by memory (not free, not only reserved)
    bool readable = false;   // its protection lets a read through (no guard, no no-access)
};

class GameProcess {
  public:
    virtual ~GameProcess() = default;

    // A top-level window titled exactly title whose class is className, of any class when
    // className is empty; 0 when there is none. Both texts are Windows-1252 bytes, whatever
    // the system's own code page.
    virtual WindowRef FindTopWindow(const std::string& className, const std::string& title) = 0;
    // The identifier of the process that owns the window, 0 when the window is gone.
    virtual std::uint32_t WindowProcessId(WindowRef window) = 0;

    // Opens the process with all access (0x001F0FFF), not inheritable; 0 when it fails. The
    // caller closes what it opened.
    virtual ProcessRef OpenProcess(std::uint32_t processId) = 0;
    virtual void CloseProcess(ProcessRef process) = 0;

    // Copies count bytes at address of the process into buffer; the number of bytes the system
    // reports as moved (0 when it refused the read, or when it failed part way and did not say
    // how far it got).
    virtual std::size_t ReadMemory(ProcessRef process, std::uint64_t address, void* buffer,
                                   std::size_t count) = 0;
    // Copies count bytes into the process at address; the number of bytes reported as written.
    virtual std::size_t WriteMemory(ProcessRef process, std::uint64_t address, const void* data,
                                    std::size_t count) = 0;
    // The region that holds address; nullopt when the system answers nothing (an address past
    // the end of the address space, or a handle that may not query).
    virtual std::optional<MemoryRegion> QueryRegion(ProcessRef process, std::uint64_t address) = 0;

    // The full file name of the process's first module, its executable, in the ANSI code page;
    // "" when the process-status functions are missing or a call fails.
    virtual std::string FirstModuleFileName(ProcessRef process) = 0;
};
