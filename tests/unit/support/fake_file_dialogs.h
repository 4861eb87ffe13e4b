#pragma once
// File and folder choosers that answer what the test has queued (nullopt: the user cancels)
// and record how they were asked.

#include <vector>

#include "platform/os/file_dialogs.h"

class FakeFileDialogs : public FileDialogs {
  public:
    std::optional<std::string> ChooseFile(WindowRef owner,
                                          const FileDialogOptions& options) override;
    std::optional<std::string> ChooseFolder(WindowRef owner, const std::string& titleUtf8,
                                            const std::string& initialFolder) override;

    std::optional<std::string> fileAnswer;
    std::optional<std::string> folderAnswer;
    std::vector<FileDialogOptions> fileAsked;
    std::vector<std::string> folderTitles;
};
