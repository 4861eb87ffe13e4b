#include "platform/ui/error_box.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// Under the rule: dropped when the open box or a waiting one has its text; otherwise it waits,
// and the oldest waiting text gives way when the queue is full.
void Wait(ErrorBoxes& boxes, ErrorText error) {
    const auto same = [&](const ErrorText& w) { return w.text == error.text; };
    if (error.text == boxes.openText ||
        std::any_of(boxes.waiting.begin(), boxes.waiting.end(), same)) {
        return;
    }
    if (boxes.waiting.size() == kMostWaitingErrors) boxes.waiting.pop_front();
    boxes.waiting.push_back(std::move(error));
}

// Errors raised together enter the queue together, before the first of them is shown: they are
// checked against each other, and what is raised while their first box is open comes after
// them all.
void ShowErrorTexts(std::vector<ErrorText> errors) {
    ErrorBoxes& boxes = Boxes();
    if (errors.empty()) return;
    if (boxes.open) {
        for (ErrorText& error : errors)
            Wait(boxes, std::move(error));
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
    ErrorText shown = std::move(errors.front());
    boxes.openText = shown.text;
    for (std::size_t i = 1; i < errors.size(); ++i)
        Wait(boxes, std::move(errors[i]));
    for (;;) {
        Os().dialogs->ShowBox(shown.owner, shown.text, "Error", MessageIcon::Error);
        if (boxes.waiting.empty()) break;
        shown = std::move(boxes.waiting.front());
        boxes.waiting.pop_front();
        boxes.openText = shown.text;
    }
}

}  // namespace

void ShowProgramError(WindowRef owner, const std::exception& error) {
    // Error texts carry file names in the ANSI code page.
    std::vector<ErrorText> texts;
    if (const auto* several = dynamic_cast<const ProgramErrors*>(&error)) {
        for (const std::string& text : several->Texts())
            texts.push_back({owner, AnsiToUtf8(text)});
    } else {
        texts.push_back({owner, AnsiToUtf8(error.what())});
    }
    ShowErrorTexts(std::move(texts));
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
