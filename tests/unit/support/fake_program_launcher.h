#pragma once
// Starts nothing: records the programs the code under test asked to start, and runs what the
// test scripted for a start (the game's window appearing, for one).

#include <functional>
#include <string>
#include <vector>

#include "platform/os/program_launcher.h"

class FakeProgramLauncher : public ProgramLauncher {
  public:
    bool StartInOwnFolder(const std::string& path) override {
        started.push_back(path);
        if (succeed && onStart) onStart();
        return succeed;
    }

    bool succeed = true;
    std::function<void()> onStart;
    std::vector<std::string> started;
};
