#pragma once
// How a window's model asks for windows to appear and go: the program installs the host that
// owns the real windows; tests install one that records the requests.

class FormModel;

class FormHost {
  public:
    virtual ~FormHost() = default;
    // Shows the form over the program's other windows and returns once it has been closed; the
    // message loop (and with it the timers) runs meanwhile. Runs the form's DoShow first.
    virtual void ShowModal(FormModel& form) = 0;
    // Shows the form beside the others and returns at once. Runs the form's DoShow first.
    virtual void Show(FormModel& form) = 0;
    // Hides the form (ends its modal run); closing the main window ends the program.
    virtual void Close(FormModel& form) = 0;
    // Paints the form now, without waiting for the message loop.
    virtual void Repaint(FormModel& form) = 0;
    // Handles the messages that are waiting (clicks, paints, timers) and returns.
    virtual void ProcessMessages() {}
};
