/*
 * Holds the single MainModuleState; MainState returns it, and ResetMainState overwrites it with
 * default values.
 */
#include "app/main_module_state.h"

namespace {

MainModuleState state;

}  // namespace

MainModuleState& MainState() {
    return state;
}

void MainModuleState::ClearMatchRecords() {
    LastHomeGoals = "-";
    LastAwayGoals = "-";
    RulesHistory.clear();
    PeriodStartSnapped = {};
}

void ResetMainState() {
    state = MainModuleState{};
}
