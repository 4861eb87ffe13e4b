#pragma once
// The host of the program's real windows. A form's view is made the first time the form is
// shown, by the factory registered for its class; the main window's view is handed in whole.
// Modal showing disables the window it was opened from and runs a message loop until the form
// is closed; timers keep firing meanwhile.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/ui/form_host.h"
#include "platform/ui/form_view_win32.h"

class Win32FormHost : public FormHost {
  public:
    using Factory = std::function<std::unique_ptr<FormView>(FormModel&, HWND owner)>;

    Win32FormHost();
    ~Win32FormHost() override;

    void SetMainView(std::unique_ptr<FormView> view);
    void RegisterView(const std::string& className, Factory factory);

    void ShowModal(FormModel& form) override;
    void Show(FormModel& form) override;
    void Close(FormModel& form) override;
    void Repaint(FormModel& form) override;
    void ProcessMessages() override;

    // Every view shows what changed in its model (after each event of any window).
    static void RenderAllViews();
    // One message of the thread: the keys of our forms first, then to its window. Every
    // message loop of the program delivers its messages so.
    static void Deliver(MSG& message);

  private:
    FormView* ViewOf(FormModel& form);
    // The form's view when the form is to be shown now; nullptr when it cannot be or shows.
    FormView* HiddenViewOf(FormModel& form);
    void Present(FormView& view);

    FormView* main_ = nullptr;
    std::map<FormModel*, std::unique_ptr<FormView>> views_;
    std::map<std::string, Factory> factories_;
    std::set<FormModel*> modal_;  // forms whose modal loop runs
    HHOOK dialogRepeats_ = nullptr;
};
