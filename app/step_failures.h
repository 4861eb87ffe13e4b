#pragma once
// Steps that each run whatever the ones before them did: an error a step raises ends that step
// only. The errors are kept and raised together once the last step has run, so that the
// default error box shows them after the work is done.

#include <exception>
#include <functional>
#include <vector>

class StepFailures {
  public:
    // Runs step; an error it raises is kept.
    void Run(const std::function<void()>& step);
    // Raises what the steps raised and forgets it: nothing when none failed, the one error as it
    // was raised, or a ProgramErrors with each error's text in the order they arose.
    void Raise();

  private:
    std::vector<std::exception_ptr> errors_;
};
