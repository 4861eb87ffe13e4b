#include "platform/ui/bar_views_win32.h"

#include "platform/os/wide_text_win32.h"
#include "platform/ui/display_scale_win32.h"

StatusBarView::StatusBarView(HWND parent, HFONT font, int id, StatusBarModel& model)
    : id_(id), model_(model) {
    hwnd_ =
        CreateChild(parent, STATUSCLASSNAMEW, L"", WS_VISIBLE | SBARS_SIZEGRIP, 0, {}, id, font);
}

void StatusBarView::Render() {
    std::vector<int> widths;
    for (const StatusPanel& panel : model_.Panels)
        widths.push_back(panel.Width);
    if (widths != widths_) {
        // Right edges of the panels on screen; the last one reaches the end of the bar.
        std::vector<int> edges;
        int edge = 0;
        for (int width : widths)
            edges.push_back(SystemScale().ToScreen(edge += width));
        if (!edges.empty()) edges.back() = -1;
        SendMessageW(hwnd_, SB_SETPARTS, WPARAM(edges.size()),
                     reinterpret_cast<LPARAM>(edges.data()));
        widths_ = widths;
        texts_.assign(widths.size(), std::string(1, '\0'));  // none shown yet
    }
    for (size_t i = 0; i < model_.Panels.size(); ++i) {
        if (model_.Panels[i].Text == texts_[i]) continue;
        SendMessageW(hwnd_, SB_SETTEXTW, WPARAM(i),
                     reinterpret_cast<LPARAM>(Utf8ToWide(model_.Panels[i].Text).c_str()));
        texts_[i] = model_.Panels[i].Text;
    }
}

int StatusBarView::Resize() {
    SendMessageW(hwnd_, WM_SIZE, 0, 0);
    RECT bar{};
    GetWindowRect(hwnd_, &bar);
    return SystemScale().ToUnits(bar.bottom - bar.top);
}

ToolbarView::ToolbarView(HWND parent, HFONT font, int id, std::vector<Item> items,
                         HIMAGELIST images, HIMAGELIST disabled, const ControlRect& rect,
                         int buttonSize)
    : items_(std::move(items)), shown_(items_.size()), buttonSize_(buttonSize) {
    hwnd_ = CreateChild(parent, TOOLBARCLASSNAMEW, L"",
                        WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE |
                            CCS_NOPARENTALIGN | CCS_NODIVIDER,
                        0, rect, id, font);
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
    const int pixels = SystemScale().ToScreen(buttonSize);
    SendMessageW(hwnd_, TB_SETBUTTONSIZE, 0, MAKELPARAM(pixels, pixels));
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
}

bool ToolbarView::OnCommand(int id, UINT) {
    for (const Item& item : items_) {
        if (item.id != id) continue;
        if (item.model->Enabled) FireEvent(hwnd_, item.model->OnClick);
        return true;
    }
    return false;
}

std::string ToolbarView::HintFor(UINT_PTR id) const {
    for (const Item& item : items_) {
        if (UINT_PTR(item.id) == id) return item.model->Hint;
    }
    return {};
}

int ToolbarView::ButtonsWidth() const {
    return int(items_.size()) * buttonSize_;
}
