#pragma once
// Shows no window: records every request, runs the form's show and close handlers as the real
// host does, and while a modal form is "open" runs what the test scripted for it, as the user
// would act in it. A modal form the script leaves open is closed afterwards, as by its close box.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/form_host.h"
#include "platform/ui/form_model.h"

class FakeFormHost : public FormHost {
  public:
    struct Request {
        std::string what;  // "ShowModal", "Show", "Close", "Repaint"
        FormModel* form;
        bool operator==(const Request&) const = default;
    };

    void ShowModal(FormModel& form) override;
    void Show(FormModel& form) override;
    void Close(FormModel& form) override;
    void Repaint(FormModel& form) override;
    // Runs whileProcessing, as the user's clicks that were waiting.
    void ProcessMessages() override {
        if (whileProcessing) whileProcessing();
    }

    std::vector<Request> requests;
    std::map<std::string, std::function<void(FormModel&)>> whileModal;  // by window class
    std::function<void()> whileProcessing;
};
