/*
 * Declares the Windows implementation of the file dialog interface, with one override that chooses
 * a file and one that chooses a folder.
 */
#pragma once

#include "platform/os/file_dialogs.h"

class Win32FileDialogs : public FileDialogs {
  public:
    std::optional<std::string> ChooseFile(WindowRef owner,
                                          const FileDialogOptions& options) override;
    std::optional<std::string> ChooseFolder(WindowRef owner, const std::string& titleUtf8,
                                            const std::string& initialFolder) override;
};
