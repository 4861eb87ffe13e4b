/*
 * Runs the program in a temporary folder with fake services. The constructor resets the shared
 * main state, binds libraries and enters the folder, and the destructor stops the program and goes
 * back. Start builds the forms, StartAndShow adds FormShow, and Stop clears forms, state and held
 * mutexes so the next Start begins afresh.
 */
#include "tests/unit/app/program_fixture.h"

#include <unistd.h>

#include "app/main_window.h"
#include "app/main_module_state.h"
#include "app/settings_keys.h"
#include "gameaccess/ini_file.h"
#include "platform/os/filesystem.h"
#include "tests/unit/support/linked_libraries.h"

ProgramFixture::ProgramFixture() {
    ResetMainState();
    // As the program binds them at start.
    BindLinkedLibraries();
    desktop.programPath = dir / "Puckwarden.exe";
    char cwd[4096];
    // If getcwd fails, savedCwd_ stays empty and the destructor leaves the working directory
    // alone.
    if (getcwd(cwd, sizeof cwd)) savedCwd_ = cwd;
    if (chdir(dir.path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir.path();
}

ProgramFixture::~ProgramFixture() {
    Stop();
    if (!savedCwd_.empty() && chdir(savedCwd_.c_str()) != 0) ADD_FAILURE() << "cannot go back";
}

void ProgramFixture::Stop() {
    forms.reset();
    ResetMainState();
    // Released mutexes let the next Start pass the single-instance test.
    desktop.heldMutexes.clear();
}

void ProgramFixture::SetOption(const std::string& key, const std::string& value) {
    IniWriteString(ini, settings::kSection, key, value);
}

void ProgramFixture::SetWindowsUser(const std::string& name) {
    registry.Set(RegRoot::LocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon",
                 "DefaultUserName", name);
}

void ProgramFixture::ShipLanguageFiles() {
    for (const char* name : {"English.lng", "Russian.lng"}) {
        const auto text = ReadWholeFile(std::string(PW_RESOURCES_DIR) + "/" + name);
        // A failed ASSERT here returns only from this helper, so callers continue unless they
        // check for fatal failures.
        ASSERT_TRUE(text) << name;
        ASSERT_TRUE(WriteWholeFile(dir / name, *text));
    }
}

void ProgramFixture::Start() {
    forms = StartProgram();
    ASSERT_NE(forms, nullptr);
}

void ProgramFixture::StartAndShow() {
    Start();
    Form1->FormShow();
}
