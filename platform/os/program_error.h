#pragma once
// An error that ends the action in progress and reaches the program's default error box with
// its text (a failed settings write, a file that cannot be written, a failed report post).

#include <stdexcept>
#include <string>
#include <vector>

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message) {}
};

// The errors of several steps that ran on after one another's failure: the error box shows each
// text on its own, in this order. Its own text is theirs, one a line.
class ProgramErrors : public ProgramError {
public:
    explicit ProgramErrors(std::vector<std::string> texts)
        : ProgramError(Joined(texts)), texts_(std::move(texts)) {}
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    static std::string Joined(const std::vector<std::string>& texts) {
        std::string joined;
        for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? "\n" : "") + texts[i];
        return joined;
    }
    std::vector<std::string> texts_;
};
