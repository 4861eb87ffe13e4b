#include "platform/ui/error_box.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/os/dialogs.h"
#include "platform/os/program_error.h"
#include "platform/os/text_codec.h"

namespace {

struct ErrorText {
    WindowRef owner;
    std::string text;  // UTF-8
};

// The error boxes of the GUI thread: the one open, and the texts waiting for it to close.
struct ErrorBoxes {
    bool open = false;
    std::string openText;
    std::deque<ErrorText> waiting;
};

ErrorBoxes& Boxes() {
    static ErrorBoxes boxes;
    return boxes;
}

void ShowErrorText(ErrorText error) {
    ErrorBoxes& boxes = Boxes();
    if (boxes.open) {
        const auto same = [&](const ErrorText& w) { return w.text == error.text; };
        if (error.text == boxes.openText || std::any_of(boxes.waiting.begin(), boxes.waiting.end(), same)) {
            return;
        }
        if (boxes.waiting.size() == kMostWaitingErrors) boxes.waiting.pop_front();
        boxes.waiting.push_back(std::move(error));
        return;
    }
    // Closed again however the box ends, so that a later error is never left waiting for good.
    struct OpenWhileShown {
        ErrorBoxes& boxes;
        explicit OpenWhileShown(ErrorBoxes& b) : boxes(b) { boxes.open = true; }
        ~OpenWhileShown() {
            boxes.open = false;
            boxes.openText.clear();
        }
    } open(boxes);
    for (;;) {
        boxes.openText = error.text;
        Os().dialogs->ShowBox(error.owner, error.text, "Error", MessageIcon::Error);
        if (boxes.waiting.empty()) break;
        error = std::move(boxes.waiting.front());
        boxes.waiting.pop_front();
    }
}

}  // namespace

void ShowProgramError(WindowRef owner, const std::exception& error) {
    // Error texts carry file names in the ANSI code page.
    if (const auto* several = dynamic_cast<const ProgramErrors*>(&error)) {
        for (const std::string& text : several->Texts()) ShowErrorText({owner, AnsiToUtf8(text)});
        return;
    }
    ShowErrorText({owner, AnsiToUtf8(error.what())});
}

bool RunShowingErrors(WindowRef owner, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ShowProgramError(owner, error);
    } catch (...) {
        ShowProgramError(owner, std::runtime_error("An unexpected error stopped the program"));
    }
    return false;
}
