#pragma once

#include "platform/os/program_launcher.h"

// ShellExecute with the default verb.
class Win32ProgramLauncher : public ProgramLauncher {
  public:
    bool StartInOwnFolder(const std::string& path) override;
};
