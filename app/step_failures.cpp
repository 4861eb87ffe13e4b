/*
 * Runs each step and keeps every std::exception it raises as an exception_ptr, so that later steps
 * still run. Raise rethrows a lone error unchanged, or joins several errors' texts into one
 * ProgramErrors.
 */
#include "app/step_failures.h"

#include <string>
#include <utility>

#include "platform/os/program_error.h"

void StepFailures::Run(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        errors_.push_back(std::current_exception());
    }
}

void StepFailures::Raise() {
    // The exchange empties errors_ before anything is rethrown, so the object is ready for new
    // steps even when Raise throws.
    std::vector<std::exception_ptr> errors = std::exchange(errors_, {});
    if (errors.empty()) return;
    if (errors.size() == 1) std::rethrow_exception(errors[0]);
    std::vector<std::string> texts;
    for (const std::exception_ptr& error : errors) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            texts.push_back(e.what());
        }
    }
    throw ProgramErrors(std::move(texts));
}
