#include "platform/os/game_process_win32.h"

#include <windows.h>

#include "platform/os/wide_text_win32.h"

namespace {

HANDLE AsHandle(ProcessRef process) {
    return reinterpret_cast<HANDLE>(process);
}

// The two process-status functions, bound from PSAPI.dll the first time they are needed and
// kept for the life of the process (the library is never unloaded). Either may be missing.
struct ProcessStatus {
    using EnumModulesFn = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, LPDWORD);
    using ModuleFileNameFn = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);
    EnumModulesFn enumModules = nullptr;
    ModuleFileNameFn moduleFileName = nullptr;

    static const ProcessStatus& Bound() {
        static const ProcessStatus bound = Bind();
        return bound;
    }

  private:
    template <typename Fn>
    static Fn Lookup(HMODULE library, const char* name) {
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    }
    static ProcessStatus Bind() {
        ProcessStatus status;
        if (HMODULE library = LoadLibraryW(L"PSAPI.dll")) {
            status.enumModules = Lookup<EnumModulesFn>(library, "EnumProcessModules");
            status.moduleFileName = Lookup<ModuleFileNameFn>(library, "GetModuleFileNameExA");
        }
        return status;
    }
};

constexpr DWORD kReadableProtections = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY |
                                       PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE |
                                       PAGE_EXECUTE_WRITECOPY;

}  // namespace

WindowRef Win32GameProcess::FindTopWindow(const std::string& className, const std::string& title) {
    // The texts are code page 1252 by definition; converting with CP_ACP would turn "®" and
    // "™" into other characters on a system with another ANSI code page.
    const std::wstring wideClass = Cp1252ToWide(className);
    const std::wstring wideTitle = Cp1252ToWide(title);
    HWND window = FindWindowW(className.empty() ? nullptr : wideClass.c_str(), wideTitle.c_str());
    return reinterpret_cast<WindowRef>(window);
}

std::uint32_t Win32GameProcess::WindowProcessId(WindowRef window) {
    DWORD processId = 0;
    if (!GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &processId)) return 0;
    return processId;
}

ProcessRef Win32GameProcess::OpenProcess(std::uint32_t processId) {
    HANDLE process = ::OpenProcess(0x001F0FFF, FALSE, processId);
    return reinterpret_cast<ProcessRef>(process);
}

void Win32GameProcess::CloseProcess(ProcessRef process) {
    if (process) CloseHandle(AsHandle(process));
}

std::size_t Win32GameProcess::ReadMemory(ProcessRef process, std::uint64_t address, void* buffer,
                                         std::size_t count) {
    SIZE_T moved = 0;
    // The count is taken even when the call fails: a partial copy reports how far it got (or
    // 0 when the system does not say).
    ReadProcessMemory(AsHandle(process), reinterpret_cast<LPCVOID>(address), buffer, count, &moved);
    return moved;
}

std::size_t Win32GameProcess::WriteMemory(ProcessRef process, std::uint64_t address,
                                          const void* data, std::size_t count) {
    SIZE_T moved = 0;
    WriteProcessMemory(AsHandle(process), reinterpret_cast<LPVOID>(address), data, count, &moved);
    return moved;
}

std::optional<MemoryRegion> Win32GameProcess::QueryRegion(ProcessRef process,
                                                          std::uint64_t address) {
    MEMORY_BASIC_INFORMATION info{};
    if (!VirtualQueryEx(AsHandle(process), reinterpret_cast<LPCVOID>(address), &info,
                        sizeof info)) {
        return std::nullopt;
    }
    MemoryRegion region;
    region.base = reinterpret_cast<std::uint64_t>(info.BaseAddress);
    region.size = info.RegionSize;
    region.committed = info.State == MEM_COMMIT;
    region.readable = region.committed && (info.Protect & kReadableProtections) &&
                      !(info.Protect & (PAGE_GUARD | PAGE_NOACCESS));
    return region;
}

std::string Win32GameProcess::FirstModuleFileName(ProcessRef process) {
    const ProcessStatus& status = ProcessStatus::Bound();
    if (!status.enumModules || !status.moduleFileName) return {};
    // Room for one module handle: the system fills in the first one, the executable.
    HMODULE module = nullptr;
    DWORD needed = 0;
    if (!status.enumModules(AsHandle(process), &module, sizeof module, &needed)) return {};
    char path[261] = {};
    if (!status.moduleFileName(AsHandle(process), module, path, sizeof path)) return {};
    path[sizeof path - 1] = '\0';
    return path;
}
