/*
 * Records how each chooser was asked (the full options, or just the folder title) and returns the
 * queued answer, which stays in place for every later call.
 */
#include "tests/unit/support/fake_file_dialogs.h"

std::optional<std::string> FakeFileDialogs::ChooseFile(WindowRef,
                                                       const FileDialogOptions& options) {
    fileAsked.push_back(options);
    return fileAnswer;
}

std::optional<std::string> FakeFileDialogs::ChooseFolder(WindowRef, const std::string& titleUtf8,
                                                         const std::string&) {
    folderTitles.push_back(titleUtf8);
    return folderAnswer;
}
