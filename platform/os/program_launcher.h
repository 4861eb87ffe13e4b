#pragma once
// Starting another program as the user would from the desktop: the file's default action.

#include <string>

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // Starts the file (ANSI code page) with no parameters, in its own folder as the working
    // folder, its window shown normally; false when the system could not start it.
    virtual bool StartInOwnFolder(const std::string& path) = 0;
};
