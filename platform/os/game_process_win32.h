/*
 * Declares the Windows implementation of the game process interface. It finds the game's top
 * window and that window's process, opens the process, reads, writes and queries its memory, and
 * names its first module.
 */
#pragma once

#include "platform/os/game_process.h"

class Win32GameProcess : public GameProcess {
  public:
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
};
