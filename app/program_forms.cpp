/*
 * Builds the program's windows and publishes each one through its global pointer. The main window
 * comes first and runs FormCreate, because every later window is given its bsPolyglotManager1. The
 * match setup window comes last, since it receives the search, settings and main windows and
 * fields of MainState(). The destructor clears the globals first, then frees the windows in the
 * reverse order of their creation.
 */
#include "app/program_forms.h"

#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/search_form.h"
#include "app/settings_window.h"
#include "gamelog/log_check_reader.h"
#include "gamelog/log_checker_window.h"
#include "matchsetup/match_setup_window.h"
#include "platform/os/desktop.h"

TForm1* Form1 = nullptr;
TSearchForm* SearchForm = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TTweakForm1* TweakForm1 = nullptr;

ProgramForms::ProgramForms() {
    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
    Form1->FormCreate();
    searchForm_ = std::make_unique<TSearchForm>(Form1->bsPolyglotManager1);
    SearchForm = searchForm_.get();
    logReader_ = std::make_unique<GameLogCheckReader>();
    // The log checker is given *logReader_, so the reader is made before it and released only
    // after it.
    form3_ = std::make_unique<TForm3>(Form1->bsPolyglotManager1, *logReader_);
    Form3 = form3_.get();
    form4_ = std::make_unique<TForm4>(Form1->bsPolyglotManager1);
    Form4 = form4_.get();
    MainModuleState& state = MainState();
    // Must follow SearchForm, Form4 and Form1, because references to all three are passed into
    // MatchSetupLinks.
    tweakForm1_ = std::make_unique<TTweakForm1>(
        Form1->bsPolyglotManager1,
        MatchSetupLinks{state.IniFileName, state.ProgramDir, state.ExeName09, state.TeamTable,
                        state.GameAddresses.IpAdress, state.TweakAddrStale, *SearchForm, *Form4,
                        *Form1});
    TweakForm1 = tweakForm1_.get();
}

ProgramForms::~ProgramForms() {
    // The globals go to nullptr before any window is freed, so code that reaches them during
    // teardown finds nullptr and not a freed window.
    TweakForm1 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    SearchForm = nullptr;
    Form1 = nullptr;
    // This is the reverse of construction order: the match setup window is freed before the
    // windows it was given, and form3_ before its reader.
    tweakForm1_.reset();
    form4_.reset();
    form3_.reset();
    logReader_.reset();
    searchForm_.reset();
    form1_.reset();
}

std::unique_ptr<ProgramForms> StartProgram() {
    std::uintptr_t mutex = 0;
    // If another instance holds the named mutex, no window is made and the caller gets nullptr.
    if (!Os().desktop->ClaimSingleInstance(kInstanceMutexName, &mutex)) return nullptr;
    // The mutex is stored before any window exists, so window code can already find it in
    // MainState().
    MainState().InstanceMutex = mutex;
    return std::make_unique<ProgramForms>();
}
