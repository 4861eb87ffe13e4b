#pragma once
// The user's session as the program meets it at start and from its links: its own path, the
// single-instance mutex, the keyboard-layout test and the browser.

#include <cstdint>
#include <optional>
#include <string>

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Full path of the running executable (ANSI code page).
    virtual std::string ProgramPath() = 0;
    // Opens the named mutex; when it exists already, gives false (its handle is closed again).
    // Otherwise creates it, not owned, and keeps it for the life of the process: *handle is the
    // mutex (0 when creating it failed, which the caller does not treat as an error).
    virtual bool ClaimSingleInstance(const std::string& name, std::uintptr_t* handle) = 0;
    // True when the system can load the keyboard layout of that identifier ("00000419").
    virtual bool KeyboardLayoutLoads(const std::string& layoutId) = 0;
    // Hands an http or https address to the user's browser.
    virtual void OpenInBrowser(const std::string& url) = 0;
    // Hands a "mailto:" link (any letter case) to the user's mail program through the shell's
    // "open"; any other text is not opened.
    virtual void OpenMailLink(const std::string& link) = 0;
    // The path made absolute and given in its long form (no 8.3 short components), as the
    // shell's name space parses it; nullopt when the shell cannot parse it (a folder that does
    // not exist, for one).
    virtual std::optional<std::string> LongPathOf(const std::string& path) = 0;
};
