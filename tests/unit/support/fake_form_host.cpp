/*
 * Each call records its request first. ShowModal runs DoShow, then the script registered under the
 * form's class name, then DoClose unless the script already cleared Visible. Show and Close run
 * only their own handler.
 */
#include "tests/unit/support/fake_form_host.h"

void FakeFormHost::ShowModal(FormModel& form) {
    requests.push_back({"ShowModal", &form});
    form.DoShow();
    form.Visible = true;
    if (const auto script = whileModal.find(form.ClassName()); script != whileModal.end()) {
        script->second(form);
    }
    if (form.Visible) {
        form.DoClose();
        form.Visible = false;
    }
}

void FakeFormHost::Show(FormModel& form) {
    requests.push_back({"Show", &form});
    form.DoShow();
    form.Visible = true;
}

void FakeFormHost::Close(FormModel& form) {
    requests.push_back({"Close", &form});
    form.DoClose();
    form.Visible = false;
}

void FakeFormHost::Repaint(FormModel& form) {
    requests.push_back({"Repaint", &form});
}
