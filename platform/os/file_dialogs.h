#pragma once
// The system's file and folder choosers. Paths cross as ANSI texts, titles as UTF-8.

#include <optional>
#include <string>

#include "platform/os/os_services.h"

struct FileDialogOptions {
    std::string filter;      // pairs "description|pattern|description|pattern"
    std::string defaultExt;  // without the dot; "" for none
    bool mustExist = false;
    std::string initialPath;  // file or folder to start from; "" for the system's choice
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen file's full path; nullopt when the user cancels.
    virtual std::optional<std::string> ChooseFile(WindowRef owner,
                                                  const FileDialogOptions& options) = 0;
    // The chosen folder; nullopt when the user cancels.
    virtual std::optional<std::string> ChooseFolder(WindowRef owner, const std::string& titleUtf8,
                                                    const std::string& initialFolder) = 0;
};
