/*
 * Mirrors status bar and toolbar models into the common controls, sending each control only what
 * differs from what the view last sent. The toolbar is subclassed so the keyboard drives it like a
 * row of buttons: the arrows move a focus mark kept in focused_, Space holds and releases a
 * button, Enter presses it, and custom draw paints the mark. A press, by key or by click, reaches
 * the parent as WM_COMMAND and comes back through OnCommand, which fires the model's OnClick only
 * for an enabled button. Sizes are kept in 96-DPI units and scaled to pixels at the control.
 */
#include "platform/ui/bar_views_win32.h"

#include "platform/os/wide_text_win32.h"
#include "platform/ui/display_scale_win32.h"
#include "platform/ui/toolbar_focus.h"

namespace {

// The same id must be given again when the subclass is removed, in the destructor or on
// WM_NCDESTROY.
constexpr UINT_PTR kSubclassId = 1;
// How far inside a button its focus mark is drawn, in 96-DPI units.
constexpr int kFocusInset = 3;

}  // namespace

// The model is held by reference, so it must outlive the view; Render reads it again on each call.
StatusBarView::StatusBarView(HWND parent, HFONT font, int id, StatusBarModel& model)
    : id_(id), model_(model) {
    hwnd_ =
        CreateChild(parent, STATUSCLASSNAMEW, L"", WS_VISIBLE | SBARS_SIZEGRIP, 0, {}, id, font);
}

void StatusBarView::Render() {
    std::vector<int> widths;
    for (const StatusPanel& panel : model_.Panels)
        widths.push_back(panel.Width);
    // The parts are rebuilt only when a width changes, and every text is then sent again.
    if (widths != widths_) {
        // Right edges of the panels on screen; the last one reaches the end of the bar.
        std::vector<int> edges;
        // The widths are summed in units before scaling: widths 100, 50 and 80 at 100% give edges
        // 100, 150 and 230, and the last is then replaced by -1, the control's sign for reaching
        // the end of the bar.
        int edge = 0;
        for (int width : widths)
            edges.push_back(SystemScale().ToScreen(edge += width));
        if (!edges.empty()) edges.back() = -1;
        SendMessageW(hwnd_, SB_SETPARTS, WPARAM(edges.size()),
                     reinterpret_cast<LPARAM>(edges.data()));
        widths_ = widths;
        // A one-NUL marker differs from an empty text, so an empty panel is still sent once.
        texts_.assign(widths.size(), std::string(1, '\0'));  // none shown yet
    }
    for (size_t i = 0; i < model_.Panels.size(); ++i) {
        // texts_ has one entry per panel, because it was sized from widths, which come from the
        // same panels.
        if (model_.Panels[i].Text == texts_[i]) continue;
        // The converted text lives until the end of the statement, which is long enough for the
        // synchronous send.
        SendMessageW(hwnd_, SB_SETTEXTW, WPARAM(i),
                     reinterpret_cast<LPARAM>(Utf8ToWide(model_.Panels[i].Text).c_str()));
        texts_[i] = model_.Panels[i].Text;
    }
}

int StatusBarView::Resize() {
    // An empty WM_SIZE lets the status bar place and size itself along its parent's bottom edge;
    // its height is then read back in units.
    SendMessageW(hwnd_, WM_SIZE, 0, 0);
    RECT bar{};
    GetWindowRect(hwnd_, &bar);
    return SystemScale().ToUnits(bar.bottom - bar.top);
}

ToolbarView::ToolbarView(HWND parent, HFONT font, int id, std::vector<Item> items,
                         HIMAGELIST images, HIMAGELIST disabled, const ControlRect& rect,
                         int buttonSize)
    : items_(std::move(items)), shown_(items_.size()), buttonSize_(buttonSize) {
    // CCS_NORESIZE and CCS_NOPARENTALIGN keep the toolbar at the given rectangle instead of along
    // the parent's top edge.
    hwnd_ = CreateChild(parent, TOOLBARCLASSNAMEW, L"",
                        WS_VISIBLE | WS_TABSTOP | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE |
                            CCS_NOPARENTALIGN | CCS_NODIVIDER,
                        0, rect, id, font);
    // The control needs the size of the button structure before any buttons are added.
    SendMessageW(hwnd_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(hwnd_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    SendMessageW(hwnd_, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(disabled));
    std::vector<TBBUTTON> buttons;
    for (const Item& item : items_) {
        TBBUTTON button{};
        button.iBitmap = item.model->ImageIndex;
        button.idCommand = item.id;
        button.fsState = item.model->Enabled ? TBSTATE_ENABLED : 0;
        button.fsStyle = BTNS_BUTTON;
        buttons.push_back(button);
    }
    SendMessageW(hwnd_, TB_ADDBUTTONSW, WPARAM(buttons.size()),
                 reinterpret_cast<LPARAM>(buttons.data()));
    // The buttons are square: the unit size is scaled to pixels for both sides.
    const int pixels = SystemScale().ToScreen(buttonSize);
    SendMessageW(hwnd_, TB_SETBUTTONSIZE, 0, MAKELPARAM(pixels, pixels));
    // The view's address is the subclass data, so the view must not move while the window lives;
    // the destructor removes the subclass.
    if (hwnd_) SetWindowSubclass(hwnd_, KeyProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

ToolbarView::~ToolbarView() {
    if (hwnd_) RemoveWindowSubclass(hwnd_, KeyProc, kSubclassId);
}

std::vector<int> ToolbarView::Ids() const {
    std::vector<int> ids;
    for (const Item& item : items_)
        ids.push_back(item.id);
    return ids;
}

void ToolbarView::Render() {
    for (size_t i = 0; i < items_.size(); ++i) {
        const ToolButtonModel& model = *items_[i].model;
        Shown& shown = shown_[i];
        // Only state that changed since the last call is sent, tracked per button in shown_.
        if (int(model.Enabled) != shown.enabled) {
            SendMessageW(hwnd_, TB_ENABLEBUTTON, WPARAM(items_[i].id),
                         MAKELPARAM(model.Enabled, 0));
            shown.enabled = int(model.Enabled);
        }
        if (model.ImageIndex != shown.image) {
            SendMessageW(hwnd_, TB_CHANGEBITMAP, WPARAM(items_[i].id), LPARAM(model.ImageIndex));
            shown.image = model.ImageIndex;
        }
    }
    // A marked button that can no longer be pressed hands the mark on.
    if (GetFocus() == hwnd_) {
        // This runs only while the toolbar has the keyboard focus; otherwise the mark is settled
        // again when WM_SETFOCUS arrives.
        const int settled = SettleToolbarFocus(Pressable(), focused_);
        if (settled != focused_) MarkFocus(settled);
    }
}

// One flag per item, in item order, which is the form the focus helpers take.
std::vector<bool> ToolbarView::Pressable() const {
    std::vector<bool> pressable;
    for (const Item& item : items_)
        pressable.push_back(item.model->Enabled);
    return pressable;
}

LRESULT CALLBACK ToolbarView::KeyProc(HWND toolbar, UINT message, WPARAM wp, LPARAM lp, UINT_PTR,
                                      DWORD_PTR self) {
    auto* view = reinterpret_cast<ToolbarView*>(self);
    switch (message) {
        case WM_GETDLGCODE: {
            // The arrows move the mark, and Enter presses a button here, not the form's default.
            const auto* key = reinterpret_cast<const MSG*>(lp);
            // lp points at the message being asked about, or is null. Enter is claimed only for
            // its key-down.
            const bool enter = key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
            return DLGC_WANTARROWS | (enter ? DLGC_WANTMESSAGE : 0);
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (view->OnKey(message, wp, lp)) return 0;
            break;
        case WM_SETFOCUS: {
            // The control handles the focus first, and then the mark is placed on a pressable
            // button.
            const LRESULT result = DefSubclassProc(toolbar, message, wp, lp);
            view->MarkFocus(SettleToolbarFocus(view->Pressable(), view->focused_));
            return result;
        }
        case WM_KILLFOCUS:
            // Losing focus lets a held button go unpressed, clears the hot look and repaints so
            // the mark disappears.
            view->ShowHeld(false);
            SendMessageW(toolbar, TB_SETHOTITEM, WPARAM(-1), 0);
            InvalidateRect(toolbar, nullptr, FALSE);
            break;
        case WM_NCDESTROY:
            // WM_NCDESTROY is the last message a window gets, so the subclass is removed here
            // before the window is gone.
            RemoveWindowSubclass(toolbar, KeyProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(toolbar, message, wp, lp);
}

bool ToolbarView::OnKey(UINT message, WPARAM key, LPARAM flags) {
    // An auto-repeated key (the key was down already) presses nothing.
    const bool repeated = (flags & (LPARAM(1) << 30)) != 0;
    // Releasing Space presses the button it held, as a mouse button does on release. A Space
    // release with no hold is still consumed.
    if (message == WM_KEYUP) {
        if (key != VK_SPACE) return false;
        if (spaceHeld_) {
            ShowHeld(false);
            PressFocused();
        }
        return true;
    }
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_HOME:
        case VK_END: {
            // The key becomes a ToolbarKey, and the new index comes from MoveToolbarFocus, given
            // which buttons can be pressed.
            const ToolbarKey move = key == VK_LEFT    ? ToolbarKey::Left
                                    : key == VK_RIGHT ? ToolbarKey::Right
                                    : key == VK_HOME  ? ToolbarKey::Home
                                                      : ToolbarKey::End;
            ShowHeld(false);  // moving away from a held button lets it go unpressed
            MarkFocus(MoveToolbarFocus(Pressable(), focused_, move));
            return true;
        }
        case VK_UP:
        case VK_DOWN:
            return true;  // one row: nothing above or below
        case VK_RETURN:
            // Enter does nothing while Space holds a button, so one button is not pressed twice.
            if (!repeated && !spaceHeld_) PressFocused();
            return true;
        case VK_SPACE:
            if (!repeated) ShowHeld(true);
            return true;
        default:
            return false;
    }
}

void ToolbarView::MarkFocus(int index) {
    // index may be -1, which also clears the hot item.
    focused_ = index;
    // The hot look follows the mark, as when the mouse is over the button.
    if (GetFocus() == hwnd_) SendMessageW(hwnd_, TB_SETHOTITEM, WPARAM(index), 0);
    // Repainting lets custom draw move the focus rectangle.
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void ToolbarView::ShowHeld(bool held) {
    if (held == spaceHeld_) return;
    // The held state can only be true while a button is marked; asking to hold with no mark leaves
    // it false.
    spaceHeld_ = held && focused_ >= 0;
    if (focused_ >= 0) {
        // TB_PRESSBUTTON changes only the look; the command itself is sent by PressFocused.
        SendMessageW(hwnd_, TB_PRESSBUTTON, WPARAM(items_[size_t(focused_)].id),
                     MAKELPARAM(spaceHeld_, 0));
    }
}

void ToolbarView::PressFocused() {
    // The mark is settled again in case the marked button was disabled while it was held.
    focused_ = SettleToolbarFocus(Pressable(), focused_);
    if (focused_ < 0) return;
    // The same command a click sends, so the press goes the click's way.
    SendMessageW(GetParent(hwnd_), WM_COMMAND, MAKEWPARAM(items_[size_t(focused_)].id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(hwnd_));
}

// Returns true when the notice was this toolbar's custom draw, with the drawing answer in result.
bool ToolbarView::OnNotify(NMHDR* header, LRESULT* result) {
    if (header->code != NM_CUSTOMDRAW || header->hwndFrom != hwnd_) return false;
    auto* draw = reinterpret_cast<NMTBCUSTOMDRAW*>(header);
    // For a toolbar, dwItemSpec is the button's command id, so the marked button is matched by id,
    // not by index.
    const bool marked = GetFocus() == hwnd_ && focused_ >= 0 &&
                        draw->nmcd.dwItemSpec == DWORD_PTR(items_[size_t(focused_)].id);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            *result = CDRF_NOTIFYITEMDRAW;
            return true;
        // Only the marked button asks for a call after it is painted.
        case CDDS_ITEMPREPAINT:
            *result = marked ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
            return true;
        case CDDS_ITEMPOSTPAINT: {
            if (marked) {
                RECT mark = draw->nmcd.rc;
                // The inset scales with the display, so the rectangle keeps its place inside the
                // button.
                const int inset = SystemScale().ToScreen(kFocusInset);
                InflateRect(&mark, -inset, -inset);
                DrawFocusRect(draw->nmcd.hdc, &mark);
            }
            *result = CDRF_DODEFAULT;
            return true;
        }
        default:
            *result = CDRF_DODEFAULT;
            return true;
    }
}

bool ToolbarView::OnCommand(int id, UINT) {
    for (const Item& item : items_) {
        if (item.id != id) continue;
        // The id is claimed even for a disabled button, so the command stops here without firing
        // anything.
        if (item.model->Enabled) FireEvent(hwnd_, item.model->OnClick);
        return true;
    }
    return false;
}

// Tooltip text by command id; an unknown id gives an empty text.
std::string ToolbarView::HintFor(UINT_PTR id) const {
    for (const Item& item : items_) {
        if (UINT_PTR(item.id) == id) return item.model->Hint;
    }
    return {};
}

int ToolbarView::ButtonsWidth() const {
    // The width is in 96-DPI units: five buttons of 24 give 120.
    return int(items_.size()) * buttonSize_;
}
