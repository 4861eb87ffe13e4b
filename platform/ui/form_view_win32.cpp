/*
 * Builds and runs the Win32 window of one form. Create registers the window class once per class
 * name, makes the window with the view passed through lpCreateParams, lets the derived form add
 * its controls, hooks up tooltips and keyboard, lays out and renders. From then on WindowProc
 * finds the view through GWLP_USERDATA and Handle routes each message to the form, a control
 * wrapper, a timer or the keyboard. Every model event goes through RunEvent, which catches
 * std::exception, shows it in the error box and then re-renders all views. WM_NCDESTROY detaches
 * the view, so a destroyed window leaves no dangling pointers either way.
 */
#include "platform/ui/form_view_win32.h"

#include <windows.h>

#include <commctrl.h>

#include "platform/os/wide_text_win32.h"
#include "platform/ui/display_scale_win32.h"
#include "platform/ui/error_box.h"
#include "platform/ui/form_host_win32.h"

ControlRect OnScreen(const ControlRect& units) {
    const DisplayScale& scale = SystemScale();
    // The far edges are scaled, so that controls that meet in the layout meet on screen.
    const int x = scale.ToScreen(units.x), y = scale.ToScreen(units.y);
    return {x, y, scale.ToScreen(units.x + units.width) - x,
            scale.ToScreen(units.y + units.height) - y};
}

void MoveChild(HWND child, const ControlRect& units) {
    const ControlRect rect = OnScreen(units);
    MoveWindow(child, rect.x, rect.y, rect.width, rect.height, TRUE);
}

HWND CreateChild(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                 DWORD exStyle, const ControlRect& units, int id, HFONT font) {
    const ControlRect rect = OnScreen(units);
    // WS_CHILD is always added. The id travels in the HMENU slot, which is how child windows carry
    // their control id.
    HWND hwnd = CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | style, rect.x,
                                rect.y, rect.width, rect.height, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    // The font is set without a redraw, because the control is still being made.
    if (hwnd && font) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return hwnd;
}

namespace {

// The title bar's icon. At 96 DPI the class has the one icon for both sizes, as it always had;
// at another scale the small size is taken from the icon's own images, not shrunk from the big.
HICON SmallIcon(HICON icon) {
    if (!icon || SystemScale().Dpi() == kLayoutDpi) return icon;
    HICON small = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_COPYFROMRESOURCE));
    // If CopyImage fails, the big icon serves for both sizes.
    return small ? small : icon;
}

}  // namespace

void FireEvent(HWND control, const std::function<void()>& event) {
    HWND root = GetAncestor(control, GA_ROOT);
    auto* view = reinterpret_cast<FormView*>(GetWindowLongPtrW(root, GWLP_USERDATA));
    // Only a form window carries a view in its root, so only there is the event guarded and
    // followed by a re-render. Otherwise it runs bare.
    if (view) {
        view->RunEvent(event);
    } else if (event) {
        event();
    }
}

FormView::FormView(FormModel& model, HFONT font) : model_(model), font_(font) {}

FormView::~FormView() {
    if (hwnd_) {
        // Clearing the pointer first sends the destruction messages to DefWindowProc, so none
        // reaches a half-destroyed view through its virtual HandleMessage.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool FormView::Create(const FormFrame& frame, HWND owner) {
    const std::wstring className = AnsiToWide(model_.ClassName());
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // A class already registered by an earlier form of the same name is reused as is, with that
    // form's icon.
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), className.c_str(), &wc)) {
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = className.c_str();
        wc.hIcon = frame.icon;
        wc.hIconSm = SmallIcon(frame.icon);
        if (!RegisterClassExW(&wc)) return false;
    }
    const SIZE outer = frame.clientSize
                           ? FrameForClient(frame.width, frame.height, frame.style, frame.exStyle)
                           : FrameForOuter(frame.width, frame.height, frame.style, frame.exStyle);
    // Passing `this` lets WM_NCCREATE attach the view before any later message. Messages sent
    // before it go to DefWindowProc.
    hwnd_ = CreateWindowExW(frame.exStyle, className.c_str(), Utf8ToWide(model_.Caption).c_str(),
                            frame.style, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy, owner,
                            nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_) return false;
    model_.Handle = reinterpret_cast<WindowRef>(hwnd_);

    tooltip_ = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX | (frame.balloonHints ? TTS_BALLOON : 0),
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    // 420 units wide before the tip wraps, scaled to the display.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, SystemScale().ToScreen(420));

    // Controls must exist before Attach, which subclasses only the push buttons present at that
    // moment.
    CreateControls();
    keyboard_.Attach(hwnd_);
    for (const auto& control : controls_) {
        if (!control->Hwnd()) continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // With TTF_SUBCLASS the tooltip watches each control's mouse itself. The callback text is
        // asked for through TTN_GETDISPINFOW when a tip appears.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(control->Hwnd());
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    RECT client{};
    GetClientRect(hwnd_, &client);
    // The real client size is known only now, after the frame and menu are applied, so the first
    // layout uses it.
    LayoutPixels(client.right, client.bottom);
    RenderAll();
    return true;
}

void FormView::LayoutPixels(int clientWidth, int clientHeight) {
    const DisplayScale& scale = SystemScale();
    Layout(scale.ToUnits(clientWidth), scale.ToUnits(clientHeight));
}

void FormView::Register(std::unique_ptr<ControlView> view) {
    // A control may own several ids. An id claimed twice maps to the later control.
    for (int id : view->Ids())
        byId_[id] = view.get();
    controls_.push_back(std::move(view));
}

void FormView::AddTimer(int id, TimerModel& timer) {
    // The slot starts stopped; the Windows timer is started by the next RenderTimers.
    timers_[id] = TimerSlot{&timer};
}

void FormView::CentreOver(HWND other) {
    RECT area{};
    if (other && IsWindowVisible(other) && !IsIconic(other)) {
        GetWindowRect(other, &area);
    } else {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    }
    RECT self{};
    GetWindowRect(hwnd_, &self);
    const int width = self.right - self.left, height = self.bottom - self.top;
    // For example, a work area of 0–1000 with the window 400 wide over another window at 900–1100
    // gives x = 900 + (200 − 400) / 2 = 800. The clamp below then moves it to 600.
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The clamp keeps the window inside the primary display's work area. A window larger than that
    // area is pinned to its left or top edge, because max is applied last.
    x = std::max<int>(work.left, std::min<int>(x, work.right - width));
    y = std::max<int>(work.top, std::min<int>(y, work.bottom - height));
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormView::RenderAll() {
    if (!hwnd_) return;
    // captionShown_ makes the first render write the caption even when it equals the initial
    // shownCaption_.
    if (!captionShown_ || shownCaption_ != model_.Caption) {
        SetWindowTextW(hwnd_, Utf8ToWide(model_.Caption).c_str());
        shownCaption_ = model_.Caption;
        captionShown_ = true;
    }
    for (const auto& control : controls_) {
        if (control->Hwnd()) control->Render();
    }
    RenderTimers();
}

void FormView::RenderTimers() {
    for (auto& [id, slot] : timers_) {
        // An Enabled timer with Interval 0 or less counts as stopped.
        const bool run = slot.model->Enabled && slot.model->Interval > 0;
        if (run && (!slot.running || slot.interval != slot.model->Interval)) {
            // SetTimer with an id already in use replaces that timer, so a new interval restarts
            // its count.
            SetTimer(hwnd_, UINT_PTR(id), UINT(slot.model->Interval), nullptr);
            slot.interval = slot.model->Interval;
        } else if (!run && slot.running) {
            KillTimer(hwnd_, UINT_PTR(id));
        }
        slot.running = run;
    }
}

void FormView::RunEvent(const std::function<void()>& event) {
    if (event) {
        try {
            event();
        } catch (const std::exception& error) {
            ShowProgramError(reinterpret_cast<WindowRef>(hwnd_), error);
        }
    }
    // This runs even after an error or with no event, so whatever the event changed before failing
    // is still shown.
    Win32FormHost::RenderAllViews();
}

void FormView::OnClose() {
    // Closing goes through the model and its host, as an event, so a failure in the form's close
    // handling is shown rather than thrown.
    RunEvent([this] { model_.Close(); });
}

void FormView::FocusFromStart() {
    keyboard_.StartOver();
    // An inactive form gets its first tab stop later, from WM_SETFOCUS when it is activated.
    if (hwnd_ && GetActiveWindow() == hwnd_) keyboard_.OnFormFocus();
}

bool FormView::TranslateKey(const MSG& message) {
    // Every message is checked, key-ups included, so the held-key state stays right even for
    // windows that are not forms.
    if (FormKeyboard::IsRepeatedPress(message)) return true;
    if (message.message != WM_KEYDOWN || !message.hwnd) return false;
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // The root's window procedure is compared rather than its user data, so the GWLP_USERDATA of a
    // foreign window is never read as a view.
    if (!root || GetWindowLongPtrW(root, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProc))
        return false;
    auto* view = reinterpret_cast<FormView*>(GetWindowLongPtrW(root, GWLP_USERDATA));
    return view && view->keyboard_.Translate(message);
}

ControlView* FormView::ByWindow(HWND window) const {
    for (const auto& control : controls_) {
        for (HWND owned : control->Windows()) {
            if (owned == window) return control.get();
        }
    }
    return nullptr;
}

LRESULT CALLBACK FormView::WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    // hwnd_ is set this early so that Handle's DefWindowProcW(hwnd_) works during creation.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
        auto* view = static_cast<FormView*>(create->lpCreateParams);
        view->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<FormView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!view) return DefWindowProcW(hwnd, message, wp, lp);
    // WM_NCDESTROY is the window's last message, and the child windows are gone by then. The view,
    // model and wrappers drop their handles, so nothing later touches a dead window.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        view->hwnd_ = nullptr;
        view->model_.Handle = 0;
        for (const auto& control : view->controls_)
            control->Forget();
        return DefWindowProcW(hwnd, message, wp, lp);
    }
    // No exception may cross into Windows: one that escapes the events' own guard (a failed
    // allocation while showing) ends that message in the error box.
    try {
        return view->Handle(message, wp, lp);
    } catch (const std::exception& error) {
        ShowProgramError(reinterpret_cast<WindowRef>(hwnd), error);
        return DefWindowProcW(hwnd, message, wp, lp);
    }
}

LRESULT FormView::Handle(UINT message, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    // The form's own handler sees every message first and can take over any case below, WM_CLOSE
    // included.
    if (HandleMessage(message, wp, lp, &result)) return result;
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wp);
            const auto control = byId_.find(id);
            // lp is the control's window for control notifications. A wrapper that does not take
            // the command passes it on to DefWindowProc.
            if (lp != 0 && control != byId_.end() && control->second->OnCommand(id, HIWORD(wp))) {
                return 0;
            }
            // The keyboard's Esc arrives here as IDCANCEL with lp 0.
            if (lp == 0 && id == IDCANCEL) {  // Escape in a dialog-like window
                OnClose();
                return 0;
            }
            break;
        }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lp);
            if (header->code == TTN_GETDISPINFOW) {
                auto* info = reinterpret_cast<NMTTDISPINFOW*>(lp);
                ControlView* control = nullptr;
                if (info->uFlags & TTF_IDISHWND) {
                    control = ByWindow(reinterpret_cast<HWND>(header->idFrom));
                } else if (const auto it = byId_.find(int(header->idFrom)); it != byId_.end()) {
                    control = it->second;
                }
                // The text is kept in tipText_ because the tooltip reads lpszText after this
                // returns.
                tipText_ = control ? Utf8ToWide(control->HintFor(header->idFrom)) : L"";
                info->lpszText = tipText_.data();
                // A null hinst makes the tooltip read lpszText as a string, not as a resource id.
                info->hinst = nullptr;
                return 0;
            }
            if (ControlView* control = ByWindow(header->hwndFrom)) {
                if (control->OnNotify(header, &result)) return result;
            }
            break;
        }
        case WM_DRAWITEM: {
            // For WM_DRAWITEM, wp carries the control id.
            const auto control = byId_.find(int(wp));
            if (control != byId_.end() &&
                control->second->OnDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp))) {
                return TRUE;
            }
            break;
        }
        case WM_TIMER: {
            const auto timer = timers_.find(int(wp));
            if (timer != timers_.end()) {
                // A disabled timer can still fire until the next render kills it. Its message is
                // taken without running the event.
                if (timer->second.model->Enabled) RunEvent(timer->second.model->OnTimer);
                return 0;
            }
            break;
        }
        case WM_SIZE:
            // A minimised window has no client area to lay out; restored, it gets its own back.
            if (wp != SIZE_MINIMIZED) LayoutPixels(LOWORD(lp), HIWORD(lp));
            return 0;
        case WM_ACTIVATE:
            // DefWindowProc gives an activated form the focus, which WM_SETFOCUS passes on.
            if (LOWORD(wp) == WA_INACTIVE) keyboard_.OnDeactivate();
            break;
        case WM_SETFOCUS:
            keyboard_.OnFormFocus();
            return 0;
        case WM_ACTIVATEAPP:
            // wp is FALSE when another program becomes active, so the keys held now will be let go
            // out of sight.
            if (!wp) FormKeyboard::ForgetHeldKeys();
            break;
        case WM_CLOSE:
            OnClose();
            // Returning 0 keeps DefWindowProc from destroying the window; closing stays the
            // model's decision.
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wp, lp);
}
