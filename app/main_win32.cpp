// The program's entry: one instance only, the windows in their order, the main window shown,
// and the message loop until the main window closes.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/dialog_views_win32.h"
#include "app/help_support.h"
#include "app/main_window.h"
#include "app/main_window_view_win32.h"
#include "app/program_forms.h"
#include "app/program_pictures_win32.h"
#include "app/search_form.h"
#include "app/settings_window.h"
#include "gamelog/log_checker_window.h"
#include "gamelog/log_checker_window_view_win32.h"
#include "matchdata/game_libraries.h"
#include "matchsetup/match_setup_view_win32.h"
#include "matchsetup/match_setup_window.h"
#include "platform/os/os_services_win32.h"
#include "platform/os/wide_text_win32.h"
#include "platform/ui/error_box.h"
#include "platform/ui/form_host_win32.h"
#include "platform/ui/message_pump_win32.h"

namespace {

void RegisterViews(Win32FormHost& host) {
    host.RegisterView("TForm3", [](FormModel& form, HWND owner) {
        return MakeLogCheckerView(static_cast<TForm3&>(form), owner, ProgramIcon());
    });
    host.RegisterView("TForm4", [](FormModel& form, HWND owner) {
        return MakeSettingsView(static_cast<TForm4&>(form), owner);
    });
    host.RegisterView("THelpSupport", [](FormModel& form, HWND owner) {
        return MakeHelpView(static_cast<THelpSupport&>(form), owner);
    });
    host.RegisterView("TSearchForm", [](FormModel& form, HWND owner) {
        return MakeSearchView(static_cast<TSearchForm&>(form), owner);
    });
    host.RegisterView("TTweakForm1", [](FormModel& form, HWND owner) {
        return MakeTweakView(static_cast<TTweakForm1&>(form), owner, ProgramIcon());
    });
}

// The libraries stay loaded for the life of the process.
void* LibrarySymbol(const std::string& library, const char* name) {
    HMODULE module = LoadLibraryW(AnsiToWide(library).c_str());
    return module ? reinterpret_cast<void*>(GetProcAddress(module, name)) : nullptr;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    InstallWin32Services();
    // As the system's loader would, a missing library or function keeps the program from
    // starting at all.
    if (const std::string missing = BindGameLibraries(LibrarySymbol); !missing.empty()) {
        const std::wstring text =
            L"Puckwarden cannot start: " + AnsiToWide(missing) + L" is missing.";
        MessageBoxW(nullptr, text.c_str(), L"Puckwarden", MB_OK | MB_ICONERROR);
        return 1;
    }
    // No error of the start may end the process unexplained: it is shown in the error box,
    // and the program ends with a non-zero exit code.
    std::unique_ptr<ProgramForms> forms;
    if (!RunShowingErrors(0, [&] { forms = StartProgram(); })) return 1;
    if (!forms) return 0;  // another instance runs: end silently

    // The folder dialog needs COM on this thread.
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES |
                                                       ICC_LINK_CLASS | ICC_LISTVIEW_CLASSES |
                                                       ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    // The windows are made and the main one shown under the same rule.
    std::unique_ptr<Win32FormHost> host;
    std::optional<ScopedService<FormHost>> installed;
    Win32MessagePump pump;
    std::optional<ScopedService<MessagePump>> pumping;
    const bool shown = RunShowingErrors(0, [&] {
        host = std::make_unique<Win32FormHost>();
        installed.emplace(Os().forms, host.get());
        pumping.emplace(Os().pump, &pump);
        RegisterViews(*host);
        auto main = std::make_unique<Form1View>(*Form1);
        if (!main->CreateMain()) {
            throw std::runtime_error("The main window could not be created (error " +
                                     std::to_string(GetLastError()) + ").");
        }
        host->SetMainView(std::move(main));
        Form1->Show();
    });
    if (!shown) {
        OleUninitialize();
        return 1;
    }

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Win32FormHost::Deliver(message);
    OleUninitialize();
    return 0;
}
