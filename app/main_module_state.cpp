#include "app/main_module_state.h"

namespace {

MainModuleState state;

}  // namespace

MainModuleState& MainState() {
    return state;
}

void ResetMainState() {
    state = MainModuleState{};
}
