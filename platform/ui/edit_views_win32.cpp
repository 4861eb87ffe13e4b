/*
 * Binds the edit and the drop-down list to their models. Each Render sends the control only what
 * differs from the view's cached copy. A change the user makes updates that cache first and then
 * runs the model's change through FireEvent. Texts are converted between the ANSI model and the
 * wide-character controls.
 */
#include "platform/ui/edit_views_win32.h"

#include <vector>

#include "platform/os/wide_text_win32.h"

namespace {

constexpr int kBrowseWidth = 22;

std::string WindowTextAnsi(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    // One extra slot holds the terminator; an empty window, or a read that returns 0 or less,
    // gives an empty string.
    std::vector<wchar_t> text(size_t(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    return WideToAnsi(std::wstring(text.data(), size_t(got > 0 ? got : 0)));
}

}  // namespace

EditView::EditView(HWND parent, HFONT font, int id, EditModel& model, const ControlRect& rect,
                   int browseWidth)
    : id_(id), model_(model) {
    const int buttonWidth = browseWidth > 0 ? browseWidth : kBrowseWidth;
    DWORD style = WS_VISIBLE | ES_AUTOHSCROLL;
    if (model.TabStop) style |= WS_TABSTOP;
    if (model.ReadOnly) style |= ES_READONLY;
    if (model.PasswordChar) style |= ES_PASSWORD;
    ControlRect field = rect;
    // The field gives up the button's width plus a gap of 2: with a rect 200 wide and the usual
    // 22, the field is 176 wide and the button starts at x + 178.
    if (model.HasButton) field.width -= buttonWidth + 2;
    hwnd_ = CreateChild(parent, L"EDIT", L"", style, WS_EX_CLIENTEDGE, field, id, font);
    // ES_PASSWORD alone shows the control's default mask; this message sets the model's character
    // instead.
    if (model.PasswordChar) SendMessageW(hwnd_, EM_SETPASSWORDCHAR, WPARAM(model.PasswordChar), 0);
    if (model.HasButton) {
        const ControlRect browse{rect.x + rect.width - buttonWidth, rect.y, buttonWidth,
                                 rect.height};
        // A tab stop, also when the field is none: the keyboard reaches the field through it.
        button_ = CreateChild(parent, L"BUTTON", L"...", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0,
                              browse, id + 1, font);
    }
}

std::vector<int> EditView::Ids() const {
    if (button_) return {id_, id_ + 1};
    return {id_};
}

void EditView::Render() {
    if (model_.Text() == text_) return;
    text_ = model_.Text();
    // SetWindowTextW raises EN_CHANGE before it returns; this flag makes OnCommand ignore that
    // notification rather than read it back as typing.
    rendering_ = true;
    SetWindowTextW(hwnd_, AnsiToWide(text_).c_str());
    rendering_ = false;
}

bool EditView::OnCommand(int id, UINT code) {
    if (id == id_ + 1 && button_ && code == BN_CLICKED) {
        FireEvent(hwnd_, model_.OnButtonClick);
        return true;
    }
    if (id != id_ || code != EN_CHANGE) return false;
    if (rendering_) return true;  // our own showing of the model's text
    // The cache is updated before the event, so the Render that follows finds the model equal and
    // does not set the text back into the window.
    text_ = WindowTextAnsi(hwnd_);
    FireEvent(hwnd_, [this, typed = text_] { model_.SetText(typed); });
    return true;
}

ComboListView::ComboListView(HWND parent, HFONT font, int id, ComboListModel& model,
                             const ControlRect& rect)
    : id_(id), model_(model) {
    ControlRect dropped = rect;
    // A drop-down list's window height includes its open list, so the rect's height is replaced.
    dropped.height = 200;  // the height of the open list
    hwnd_ =
        CreateChild(parent, L"COMBOBOX", L"",
                    CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE, 0, dropped, id, font);
}

void ComboListView::Render() {
    if (model_.Items != items_) {
        SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : model_.Items) {
            SendMessageW(hwnd_, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(AnsiToWide(item).c_str()));
        }
        items_ = model_.Items;
        // -2 matches no index, not even -1, so after a reload the selection is always sent again;
        // a -1 clears it.
        index_ = -2;
    }
    if (model_.ItemIndex != index_) {
        SendMessageW(hwnd_, CB_SETCURSEL, WPARAM(model_.ItemIndex), 0);
        index_ = model_.ItemIndex;
    }
}

bool ComboListView::OnCommand(int, UINT code) {
    if (code != CBN_SELCHANGE) return false;
    const int chosen = int(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
    // The cache takes the user's choice first so that Render does not send it back; the model's
    // ItemIndex changes only inside the event.
    index_ = chosen;
    FireEvent(hwnd_, [this, chosen] {
        model_.ItemIndex = chosen;
        if (model_.OnChange) model_.OnChange();
    });
    return true;
}
