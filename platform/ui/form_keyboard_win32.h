#pragma once
// The keyboard of a form, as users know it from dialogs: Tab and Shift+Tab walk the controls
// that are tab stops, in the order they were made; Enter presses the focused push button, or
// else the form's default button; Esc asks the form to cancel. A push button that has the focus
// is drawn as the default one meanwhile. When the form is shown the focus goes to its first tab
// stop; when it is activated again the focus comes back to the control that had it.
//
// Our forms are plain windows, not dialogs, so the dialog manager does none of this for them;
// the message loops hand every message to Translate() before dispatching it.

#include <windows.h>

class FormKeyboard {
  public:
    FormKeyboard() = default;
    FormKeyboard(const FormKeyboard&) = delete;
    FormKeyboard& operator=(const FormKeyboard&) = delete;

    // Called once the form's controls exist: its push buttons report their focus from now on.
    void Attach(HWND form);
    // The button that Enter presses from any control but another push button; drawn as default.
    void SetDefaultButton(HWND button);
    // Whether Esc sends the form IDCANCEL (the main window keeps Esc for nothing).
    void SetEscapeCancels(bool on) { escapeCancels_ = on; }

    // A key for the form: true when it was the form's (the message is then not dispatched).
    bool Translate(const MSG& message);

    // An auto-repeated Enter or Esc, or Space on a button: the key was held, not pressed again,
    // and presses nothing (a box closed by Enter must not see its repeats open the next window).
    // Every key message of the program's loops passes here, the key-ups included.
    static bool IsRepeatedPress(const MSG& message);
    // The program lost the keyboard to another: a key held now is let go where we cannot see.
    static void ForgetHeldKeys();
    // The same for the system's dialogs on this thread (message boxes, file dialogs), whose
    // loops are not ours: their messages pass the thread's message filter. Null on failure.
    static HHOOK FilterDialogRepeats();

    // The form is about to be shown: the focus starts again at its first tab stop.
    void StartOver() { remembered_ = nullptr; }
    // The form lost the activation (remember the focus) or got the focus itself (pass it on).
    void OnDeactivate();
    void OnFormFocus();

  private:
    static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wp, LPARAM lp, UINT_PTR id,
                                       DWORD_PTR self);
    // The control holding the focus, or null when it lies outside the form.
    HWND FocusedControl() const;
    void Step(HWND from, bool backwards);
    void Focus(HWND control);
    void Press(HWND button);
    // Draws `active` (or the default button when null) as the default button.
    void ShowDefault(HWND active);

    HWND form_ = nullptr;
    HWND default_ = nullptr;
    HWND remembered_ = nullptr;
    bool escapeCancels_ = true;
};
