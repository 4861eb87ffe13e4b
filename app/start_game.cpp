// "Start Game": the team table refreshed from the game's database, then the online match
// setup window.
#include "app/main_window.h"
#include "app/program_forms.h"
#include "matchsetup/match_setup_window.h"

void TForm1::StartGameClick() {
    // A Set waiting for the game to come up runs inside the setup window's own showing.
    if (TweakForm1->SetRunning()) return;
    GetTeamsInfo();
    TweakForm1->ShowModal();
}
