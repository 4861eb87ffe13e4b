/*
 * Each view creates one child control, keeps a reference to its model, and in Render pushes only
 * the values that differ from what it last sent, cached in its own fields. The flag caches start
 * outside 0 and 1, so the first Render applies everything. User actions come back through
 * OnCommand or OnNotify, which hand the click handler or model update to FireEvent.
 */
#include "platform/ui/simple_views_win32.h"

#include <windows.h>

#include <commctrl.h>

#include "platform/os/wide_text_win32.h"

namespace {

// Shows a changed text; `shown` remembers what the control holds.
void RenderText(HWND hwnd, const std::string& text, std::string& shown) {
    // Unchanged text is not sent again; the cache holds the UTF-8 model text, so the check needs
    // no conversion.
    if (text == shown) return;
    SetWindowTextW(hwnd, Utf8ToWide(text).c_str());
    shown = text;
}

void RenderFlag(HWND hwnd, bool value, int& shown, void (*apply)(HWND, bool)) {
    // shown is -1 until the first call, which matches neither false nor true, so the first Render
    // always applies the flag.
    if (int(value) == shown) return;
    apply(hwnd, value);
    shown = int(value);
}

void Visible(HWND hwnd, bool on) {
    ShowWindow(hwnd, on ? SW_SHOWNA : SW_HIDE);
}
void Enabled(HWND hwnd, bool on) {
    EnableWindow(hwnd, on);
}

// A "<a>" link's text must not be taken for markup.
std::wstring LinkMarkup(const std::string& caption) {
    // Escapes the three markup characters, so "a<b" becomes "<a>a&lt;b</a>" and the whole caption
    // is a single link.
    std::wstring text;
    for (wchar_t c : Utf8ToWide(caption)) {
        if (c == L'<')
            text += L"&lt;";
        else if (c == L'>')
            text += L"&gt;";
        else if (c == L'&')
            text += L"&amp;";
        else
            text += c;
    }
    return L"<a>" + text + L"</a>";
}

}  // namespace

LabelView::LabelView(HWND parent, HFONT font, int id, LabelModel& model, const ControlRect& rect,
                     LabelLayout layout)
    : id_(id), model_(model) {
    // Line, the default, takes the last branch: one unwrapped line cut off with an ellipsis.
    const DWORD style = layout == LabelLayout::Wrapped   ? SS_LEFT
                        : layout == LabelLayout::Centred ? (SS_CENTER | SS_ENDELLIPSIS)
                                                         : (SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS);
    // SS_NOPREFIX shows '&' literally. There is no WS_VISIBLE, so the label appears only when the
    // first Render finds the model visible.
    hwnd_ = CreateChild(parent, L"STATIC", L"", style | SS_NOPREFIX | SS_NOTIFY, 0, rect, id, font);
}

void LabelView::Render() {
    RenderText(hwnd_, model_.Caption, caption_);
    RenderFlag(hwnd_, model_.Visible, visible_, Visible);
}

GroupBoxView::GroupBoxView(HWND parent, HFONT font, int id, GroupBoxModel& model,
                           const ControlRect& rect)
    : id_(id), model_(model) {
    hwnd_ = CreateChild(parent, L"BUTTON", L"", BS_GROUPBOX, 0, rect, id, font);
}

void GroupBoxView::Render() {
    RenderText(hwnd_, model_.Caption, caption_);
    RenderFlag(hwnd_, model_.Visible, visible_, Visible);
}

void GroupBoxView::Move(const ControlRect& rect) {
    MoveChild(hwnd_, rect);
}

ButtonView::ButtonView(HWND parent, HFONT font, int id, ButtonModel& model, const ControlRect& rect,
                       HIMAGELIST images)
    : id_(id), model_(model), images_(images) {
    hwnd_ = CreateChild(parent, L"BUTTON", L"", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, rect,
                        id, font);
}

void ButtonView::Render() {
    RenderText(hwnd_, model_.Caption, caption_);
    RenderFlag(hwnd_, model_.Enabled, enabled_, Enabled);
    // image_ starts at -2, so a first ImageIndex of -1 still counts as a change.
    if (images_ && model_.ImageIndex != image_) {
        // ImageList_GetIcon makes a new icon on each change. BM_SETIMAGE hands back the icon set
        // before, which is destroyed here, so only the icon in use is kept.
        HICON icon = model_.ImageIndex >= 0
                         ? ImageList_GetIcon(images_, model_.ImageIndex, ILD_NORMAL)
                         : nullptr;
        HICON old = reinterpret_cast<HICON>(
            SendMessageW(hwnd_, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
        if (old) DestroyIcon(old);
        image_ = model_.ImageIndex;
    }
}

bool ButtonView::OnCommand(int, UINT code) {
    if (code != BN_CLICKED) return false;
    FireEvent(hwnd_, model_.OnClick);
    return true;
}

CheckBoxView::CheckBoxView(HWND parent, HFONT font, int id, CheckBoxModel& model,
                           const ControlRect& rect)
    : id_(id), model_(model) {
    hwnd_ = CreateChild(parent, L"BUTTON", L"", BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0, rect,
                        id, font);
}

void CheckBoxView::Render() {
    RenderText(hwnd_, model_.Caption, caption_);
    RenderFlag(hwnd_, model_.Enabled, enabled_, Enabled);
    if (int(model_.Checked()) != checked_) {
        SendMessageW(hwnd_, BM_SETCHECK, model_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
        checked_ = int(model_.Checked());
    }
}

bool CheckBoxView::OnCommand(int, UINT code) {
    if (code != BN_CLICKED) return false;
    // BS_AUTOCHECKBOX has already toggled itself. The new state is read back and cached so the
    // next Render does not send it again, and the model gets it through FireEvent.
    const bool checked = SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    checked_ = int(checked);
    FireEvent(hwnd_, [this, checked] { model_.SetChecked(checked); });
    return true;
}

LinkView::LinkView(HWND parent, HFONT font, int id, LinkLabelModel& model, const ControlRect& rect)
    : id_(id), model_(model) {
    hwnd_ = CreateChild(parent, WC_LINK, L"", WS_TABSTOP | WS_VISIBLE, 0, rect, id, font);
}

void LinkView::Render() {
    // The cache holds the raw caption, not the markup, so it compares directly with the model.
    if (model_.Caption != caption_) {
        SetWindowTextW(hwnd_, LinkMarkup(model_.Caption).c_str());
        caption_ = model_.Caption;
    }
    RenderFlag(hwnd_, model_.Enabled, enabled_, Enabled);
}

bool LinkView::OnNotify(NMHDR* header, LRESULT* result) {
    // A mouse click and Enter on the focused link both count as activating it.
    if (header->code != NM_CLICK && header->code != NM_RETURN) return false;
    FireEvent(hwnd_, model_.OnClick);
    *result = 0;
    return true;
}
