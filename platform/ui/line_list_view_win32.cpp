/*
 * Shows a LineListModel's Lines in an owner-drawn list box. When Lines differ from shown_, Render
 * copies them and refills the box with one entry per line, whose item data is just its index.
 * OnDrawItem then paints each entry from shown_ rather than from the model, so what is drawn
 * always matches the entries the box holds.
 */
#include "platform/ui/line_list_view_win32.h"

#include "platform/os/wide_text_win32.h"
#include "platform/ui/display_scale_win32.h"

LineListView::LineListView(HWND parent, HFONT font, int id, LineListModel& model,
                           const ControlRect& rect, int background)
    : id_(id), model_(model), background_(background) {
    // No strings in the box itself: every line is drawn from the model.
    hwnd_ = CreateChild(parent, L"LISTBOX", L"",
                        WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED |
                            LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                        WS_EX_CLIENTEDGE, rect, id, font);
    // The model's ItemHeight is scaled to screen pixels once, here.
    const int itemHeight = SystemScale().ToScreen(model.ItemHeight);
    SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, MAKELPARAM(itemHeight, 0));
}

void LineListView::Render() {
    if (model_.Lines == shown_) return;
    shown_ = model_.Lines;
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
    // Space for every entry is reserved before the adds.
    SendMessageW(hwnd_, LB_INITSTORAGE, WPARAM(shown_.size()), 0);
    for (size_t i = 0; i < shown_.size(); ++i)
        SendMessageW(hwnd_, LB_ADDSTRING, 0, LPARAM(i));
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

bool LineListView::OnDrawItem(DRAWITEMSTRUCT* item) {
    if (item->CtlType != ODT_LISTBOX) return false;
    HDC dc = item->hDC;
    const RECT& rect = item->rcItem;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : background_));
    const int index = int(item->itemID);
    // itemID is -1 for an empty list; then only the background and the focus rectangle are drawn.
    if (item->itemID != UINT(-1) && index >= 0 && size_t(index) < shown_.size()) {
        COLORREF text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        if (model_.OnDrawItem) {
            // The model may give a colour per line, which replaces the system text colour,
            // selected or not.
            if (const auto colour = model_.OnDrawItem(index)) {
                text = RGB(colour->r, colour->g, colour->b);
            }
        }
        SetTextColor(dc, text);
        SetBkMode(dc, TRANSPARENT);
        // Lines are taken as UTF-8.
        const std::wstring line = Utf8ToWide(shown_[size_t(index)]);
        // Written as it stands: no prefix, no tabs expanded, cut at the right edge.
        ExtTextOutW(dc, rect.left, rect.top, ETO_CLIPPED, &rect, line.c_str(), UINT(line.size()),
                    nullptr);
    }
    if (item->itemState & ODS_FOCUS) DrawFocusRect(dc, &rect);
    return true;
}
