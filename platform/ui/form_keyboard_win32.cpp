#include "platform/ui/form_keyboard_win32.h"

#include <commctrl.h>

#include <vector>

namespace {

constexpr UINT_PTR kSubclassId = 1;

bool IsTabStop(HWND control) {
    return (GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(control) &&
           IsWindowEnabled(control);
}

bool IsPushButton(HWND control) {
    return control && (SendMessageW(control, WM_GETDLGCODE, 0, 0) &
                       (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

std::vector<HWND> Children(HWND form) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// The keys that press, held down since their press reached one of the program's loops.
struct HeldKeys {
    bool enter = false, escape = false, space = false;
    bool* Of(WPARAM key) {
        return key == VK_RETURN   ? &enter
               : key == VK_ESCAPE ? &escape
               : key == VK_SPACE  ? &space
                                  : nullptr;
    }
};
HeldKeys held;

LRESULT CALLBACK DialogRepeatFilter(int code, WPARAM wp, LPARAM lp) {
    if (code >= 0 && FormKeyboard::IsRepeatedPress(*reinterpret_cast<const MSG*>(lp))) return TRUE;
    return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

bool FormKeyboard::IsRepeatedPress(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    bool* down = held.Of(message.wParam);
    if (!down) return false;
    if (message.message == WM_KEYUP) {
        *down = false;
        return false;
    }
    // Bit 30: the key was down already. Not every system keeps it across a change of the
    // active window (a box closing, a window opening), so the key's own state counts too.
    const bool repeated = *down || (message.lParam & (LPARAM(1) << 30)) != 0;
    *down = true;
    if (!repeated) return false;
    if (message.wParam != VK_SPACE) return true;
    // Held in a text, Space types blanks as it should; it presses only buttons.
    const LRESULT code =
        SendMessageW(message.hwnd, WM_GETDLGCODE, VK_SPACE, reinterpret_cast<LPARAM>(&message));
    return (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) !=
           0;
}

void FormKeyboard::ForgetHeldKeys() {
    held = {};
}

HHOOK FormKeyboard::FilterDialogRepeats() {
    return SetWindowsHookExW(WH_MSGFILTER, DialogRepeatFilter, nullptr, GetCurrentThreadId());
}

void FormKeyboard::Attach(HWND form) {
    form_ = form;
    for (HWND child : Children(form)) {
        if (IsPushButton(child))
            SetWindowSubclass(child, ButtonProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    ShowDefault(nullptr);
}

void FormKeyboard::SetDefaultButton(HWND button) {
    default_ = button;
    if (form_) ShowDefault(nullptr);
}

LRESULT CALLBACK FormKeyboard::ButtonProc(HWND button, UINT message, WPARAM wp, LPARAM lp, UINT_PTR,
                                          DWORD_PTR self) {
    auto* keyboard = reinterpret_cast<FormKeyboard*>(self);
    const LRESULT result = DefSubclassProc(button, message, wp, lp);
    switch (message) {
        case WM_SETFOCUS:
            keyboard->ShowDefault(button);
            break;
        case WM_KILLFOCUS: {
            // A button of the form taking the focus over draws itself as default then.
            const HWND next = reinterpret_cast<HWND>(wp);
            if (!(next && GetParent(next) == keyboard->form_ && IsPushButton(next)))
                keyboard->ShowDefault(nullptr);
            break;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(button, ButtonProc, kSubclassId);
            break;
        default:
            break;
    }
    return result;
}

void FormKeyboard::ShowDefault(HWND active) {
    const HWND look = active ? active : default_;
    for (HWND child : Children(form_)) {
        if (!IsPushButton(child)) continue;
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        const LONG_PTR type = child == look ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // The button's other style bits go along: some versions take the whole low word.
        if ((style & BS_TYPEMASK) != type) {
            SendMessageW(child, BM_SETSTYLE, WPARAM((style & 0xFFFF & ~BS_TYPEMASK) | type), TRUE);
        }
    }
}

HWND FormKeyboard::FocusedControl() const {
    HWND focus = GetFocus();
    while (focus && focus != form_ && GetParent(focus) != form_)
        focus = GetParent(focus);
    return focus;
}

bool FormKeyboard::Translate(const MSG& message) {
    if (!form_ || message.message != WM_KEYDOWN) return false;
    const WPARAM key = message.wParam;
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    const HWND control = FocusedControl();
    if (!control || !IsWindowEnabled(form_)) return false;
    // The control may keep the key: an open drop-down list its Enter and Esc, a link its Enter.
    const HWND focus = GetFocus();
    const LRESULT code = focus == form_ ? 0
                                        : SendMessageW(focus, WM_GETDLGCODE, key,
                                                       reinterpret_cast<LPARAM>(&message));
    if (code & DLGC_WANTMESSAGE) return false;
    switch (key) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) return false;
            Step(control == form_ ? nullptr : control, GetKeyState(VK_SHIFT) < 0);
            return true;
        case VK_RETURN: {
            if (code & DLGC_WANTALLKEYS) return false;
            const HWND button =
                code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON) ? control : default_;
            if (!button) return false;
            Press(button);
            return true;
        }
        default:  // VK_ESCAPE
            if ((code & DLGC_WANTALLKEYS) || !escapeCancels_) return false;
            SendMessageW(form_, WM_COMMAND, IDCANCEL, 0);
            return true;
    }
}

void FormKeyboard::Step(HWND from, bool backwards) {
    // The controls in the order they were made; `from` counts as a place even when it is no
    // tab stop itself (a field reached by a click).
    std::vector<HWND> order;
    for (HWND child : Children(form_)) {
        if (child == from || IsTabStop(child)) order.push_back(child);
    }
    if (order.empty()) return;
    const int count = int(order.size());
    int at = backwards ? 0 : count - 1;  // so that the first step lands on the first or last
    for (int i = 0; i < count; ++i) {
        if (order[size_t(i)] == from) at = i;
    }
    for (int i = 1; i <= count; ++i) {
        const HWND next = order[size_t((at + (backwards ? count - i : i)) % count)];
        if (next != from || IsTabStop(next)) {
            Focus(next);
            return;
        }
    }
}

void FormKeyboard::Focus(HWND control) {
    SetFocus(control);
    // As in dialogs, a text reached by the keyboard is selected whole, ready to be typed over.
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
}

void FormKeyboard::Press(HWND button) {
    if (!IsWindowEnabled(button) || !IsWindowVisible(button)) return;
    SendMessageW(form_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void FormKeyboard::OnDeactivate() {
    const HWND control = FocusedControl();
    if (control && control != form_) remembered_ = control;
}

void FormKeyboard::OnFormFocus() {
    if (!form_) return;
    const HWND remembered = remembered_;
    if (remembered && IsWindow(remembered) && GetParent(remembered) == form_ &&
        IsWindowVisible(remembered) && IsWindowEnabled(remembered)) {
        SetFocus(remembered);
        return;
    }
    for (HWND child : Children(form_)) {
        if (IsTabStop(child)) {
            Focus(child);
            return;
        }
    }
}
