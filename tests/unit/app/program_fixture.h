#pragma once
// The program started in a folder of its own, with every outside service a fake: the settings
// file, the registry's user name, the keyboard layout and the language files are the test's.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program_forms.h"
#include "platform/os/dialogs.h"
#include "platform/os/os_services.h"
#include "platform/os/registry.h"
#include "tests/unit/support/fake_desktop.h"
#include "tests/unit/support/fake_dialogs.h"
#include "tests/unit/support/fake_file_dialogs.h"
#include "tests/unit/support/fake_form_host.h"
#include "tests/unit/support/fake_game_process.h"
#include "tests/unit/support/fake_password_vault.h"
#include "tests/unit/support/fake_registry.h"
#include "tests/unit/support/temp_dir.h"

class ProgramFixture : public ::testing::Test {
  protected:
    ProgramFixture();
    ~ProgramFixture() override;

    void SetOption(const std::string& key, const std::string& value);
    void SetWindowsUser(const std::string& name);
    // Copies the shipped language files into the program folder.
    void ShipLanguageFiles();
    // Starts the program: single-instance test, windows made, FormCreate run.
    void Start();
    // Start, then the main window's showing (FormShow).
    void StartAndShow();
    // Ends the program, so that the next Start begins a fresh process.
    void Stop();

    TempDir dir;
    std::string ini = dir / "Puckwarden.ini";
    FakeDesktop desktop;
    FakePasswordVault vault;
    FakeFileDialogs fileDialogs;
    FakeFormHost host;
    FakeRegistry registry;
    FakeDialogs dialogs;
    FakeGameProcess game;
    std::unique_ptr<ProgramForms> forms;

  private:
    ScopedService<Desktop> desktop_{Os().desktop, &desktop};
    ScopedService<PasswordVault> vault_{Os().vault, &vault};
    ScopedService<FileDialogs> fileDialogs_{Os().fileDialogs, &fileDialogs};
    ScopedService<FormHost> host_{Os().forms, &host};
    ScopedService<Registry> registry_{Os().registry, &registry};
    ScopedService<Dialogs> dialogs_{Os().dialogs, &dialogs};
    ScopedService<GameProcess> game_{Os().game, &game};
    // The program writes its diagnostic files into the current folder: the test's own.
    std::string savedCwd_;
};
