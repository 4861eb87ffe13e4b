#pragma once
// An error that ends the action in progress and reaches the program's default error box with
// its text (a failed settings write, a file that cannot be written, a failed report post).

#include <stdexcept>
#include <string>

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message) {}
};
