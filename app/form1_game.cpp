// The main window's game routines. The game itself is not looked for yet: the check reports no
// game window, so the address search and the period refresh are never reached.
#include "app/form1.h"
#include "app/main_module_state.h"

namespace {

constexpr char kNotActive[] = " NHL status: Not Active";

// Holds the tick's re-entry mark while a tick runs and releases it however the tick ends.
class TickGuard {
  public:
    TickGuard() { MainState().TickInProgress = true; }
    ~TickGuard() { MainState().TickInProgress = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;
};

}  // namespace

bool TForm1::checkwindow() {
    MainModuleState& state = MainState();
    state.GameKind.clear();
    RzToolButton4.Enabled = false;
    state.GameArmed = false;
    StatusBar1.Panels[1].Text = kNotActive;
    ResetGameLabels();
    return false;
}

void TForm1::findaddresses() {}

void TForm1::CheckPeriod() {}

void TForm1::Timer1Timer() {
    // Message boxes and modal windows opened inside a tick keep the timer firing.
    if (MainState().TickInProgress) return;
    TickGuard guard;
    checkwindow();
}
