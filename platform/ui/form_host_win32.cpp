#include "platform/ui/form_host_win32.h"

namespace {

Win32FormHost* current = nullptr;

}  // namespace

Win32FormHost::Win32FormHost() {
    current = this;
    dialogRepeats_ = FormKeyboard::FilterDialogRepeats();
}

Win32FormHost::~Win32FormHost() {
    if (dialogRepeats_) UnhookWindowsHookEx(dialogRepeats_);
    if (current == this) current = nullptr;
}

void Win32FormHost::Deliver(MSG& message) {
    if (FormView::TranslateKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32FormHost::SetMainView(std::unique_ptr<FormView> view) {
    main_ = view.get();
    views_[&view->Model()] = std::move(view);
}

void Win32FormHost::RegisterView(const std::string& className, Factory factory) {
    factories_[className] = std::move(factory);
}

FormView* Win32FormHost::ViewOf(FormModel& form) {
    if (const auto it = views_.find(&form); it != views_.end()) return it->second.get();
    const auto factory = factories_.find(form.ClassName());
    if (factory == factories_.end()) return nullptr;
    auto view = factory->second(form, main_ ? main_->Hwnd() : nullptr);
    if (!view || !view->Hwnd()) return nullptr;
    FormView* made = view.get();
    views_[&form] = std::move(view);
    return made;
}

void Win32FormHost::Present(FormView& view) {
    view.BeforeShow();
    view.Model().DoShow();
    RenderAllViews();
    view.Model().Visible = true;
    ShowWindow(view.Hwnd(), view.ShowCommand());
    view.FocusFromStart();
    UpdateWindow(view.Hwnd());
}

FormView* Win32FormHost::HiddenViewOf(FormModel& form) {
    FormView* view = ViewOf(form);
    if (view && form.Visible) {
        SetForegroundWindow(view->Hwnd());  // shown already: brought to the front
        return nullptr;
    }
    return view;
}

void Win32FormHost::Show(FormModel& form) {
    if (FormView* view = HiddenViewOf(form)) Present(*view);
}

void Win32FormHost::ShowModal(FormModel& form) {
    FormView* view = HiddenViewOf(form);
    if (!view) return;
    HWND owner = GetActiveWindow();
    if (!owner && main_) owner = main_->Hwnd();
    if (owner == view->Hwnd()) owner = nullptr;
    Present(*view);
    if (owner) EnableWindow(owner, FALSE);
    modal_.insert(&form);
    MSG message;
    while (form.Visible && view->Hwnd()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(int(message.wParam));  // the outer loop ends too
            break;
        }
        Deliver(message);
    }
    modal_.erase(&form);
    // The activation goes back to the owner only from the form itself: a window that the form
    // brought to the front meanwhile (the game, a window it opened) stays in front. Another
    // program's window in front may not have told this thread yet, so the front is asked too.
    DWORD frontProcess = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &frontProcess);
    const bool handBack = owner && frontProcess == GetCurrentProcessId() &&
                          (!view->Hwnd() || GetActiveWindow() == view->Hwnd());
    // The owner is enabled before the form hides when the activation is to return to it, and
    // after it otherwise, so that the system does not hand it the activation either.
    if (handBack) EnableWindow(owner, TRUE);
    if (view->Hwnd()) ShowWindow(view->Hwnd(), SW_HIDE);
    if (owner && !handBack) EnableWindow(owner, TRUE);
    if (handBack) SetActiveWindow(owner);
}

void Win32FormHost::Close(FormModel& form) {
    const auto it = views_.find(&form);
    if (it == views_.end() || !it->second->Hwnd()) return;
    FormView& view = *it->second;
    if (&view == main_) {
        // The main window goes through its own close path (placement, FormClose, the end).
        PostMessageW(view.Hwnd(), WM_CLOSE, 0, 0);
        return;
    }
    if (!form.Visible) return;
    form.Visible = false;
    form.DoClose();
    // A modal form hides as its loop ends; the others hide now.
    if (!modal_.count(&form)) ShowWindow(view.Hwnd(), SW_HIDE);
}

void Win32FormHost::Repaint(FormModel& form) {
    const auto it = views_.find(&form);
    if (it == views_.end() || !it->second->Hwnd()) return;
    it->second->RenderAll();
    RedrawWindow(it->second->Hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Win32FormHost::ProcessMessages() {
    // Bounded, so a stream of new messages (a timer, a repaint) cannot keep the caller here.
    MSG message;
    for (int i = 0; i < 256 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(int(message.wParam));
            return;
        }
        Deliver(message);
    }
}

void Win32FormHost::RenderAllViews() {
    // Showing a text can raise a notification that asks for this again; once is enough.
    static bool rendering = false;
    if (!current || rendering) return;
    rendering = true;
    for (const auto& [model, view] : current->views_)
        view->RenderAll();
    rendering = false;
}
