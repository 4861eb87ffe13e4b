#pragma once
// The session as a test sets it up: the program's path, mutexes held by "other processes",
// whether the Russian keyboard layout loads, and the addresses handed to the browser.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/os/desktop.h"

class FakeDesktop : public Desktop {
  public:
    std::string ProgramPath() override { return programPath; }
    bool ClaimSingleInstance(const std::string& name, std::uintptr_t* handle) override;
    bool KeyboardLayoutLoads(const std::string& layoutId) override;
    void OpenInBrowser(const std::string& url) override { opened.push_back(url); }
    void OpenMailLink(const std::string& link) override { mailLinks.push_back(link); }
    // The long forms the test knows; any other path cannot be parsed.
    std::optional<std::string> LongPathOf(const std::string& path) override;
    std::map<std::string, std::string> longPaths;

    std::string programPath;
    std::set<std::string> heldMutexes;  // names another instance holds
    std::set<std::string> loadableLayouts;
    std::vector<std::string> opened;
    std::vector<std::string> mailLinks;
};
