/*
 * Shows a GridModel in a virtual list view in report mode. When the model's Revision has changed,
 * Render rebuilds the columns and the item count. Texts are then pulled one cell at a time through
 * LVN_GETDISPINFOW in OnNotify, item i being model row FixedRows + i. Header notifications keep
 * hidden columns from being dragged and write dragged widths back to the model. KeyProc, a window
 * subclass, turns Left and Right into sideways scrolling.
 */
#include "platform/ui/grid_view_win32.h"

#include <algorithm>

#include "platform/os/wide_text_win32.h"
#include "platform/ui/display_scale_win32.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;
// How far Left and Right scroll the columns, in 96-DPI units; with Ctrl, a view's width.
constexpr int kScrollStep = 24;

}  // namespace

GridView::GridView(HWND parent, HFONT font, int id, GridModel& model, const ControlRect& rect)
    : id_(id), model_(model) {
    hwnd_ = CreateChild(
        parent, WC_LISTVIEWW, L"",
        WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
        WS_EX_CLIENTEDGE, rect, id, font);
    SendMessageW(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    rowHeight_ = ImageList_Create(1, SystemScale().ToScreen(model.DefaultRowHeight()) - 2,
                                  ILC_COLOR32, 0, 1);
    SendMessageW(hwnd_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rowHeight_));
    // The header is fetched so that Windows() can list it next to the list.
    header_ = reinterpret_cast<HWND>(SendMessageW(hwnd_, LVM_GETHEADER, 0, 0));
    if (hwnd_) SetWindowSubclass(hwnd_, KeyProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

GridView::~GridView() {
    if (hwnd_) RemoveWindowSubclass(hwnd_, KeyProc, kSubclassId);
    if (rowHeight_) ImageList_Destroy(rowHeight_);
}

LRESULT CALLBACK GridView::KeyProc(HWND list, UINT message, WPARAM wp, LPARAM lp, UINT_PTR,
                                   DWORD_PTR) {
    switch (message) {
        case WM_KEYDOWN:
            if (wp == VK_LEFT || wp == VK_RIGHT) {
                // In report view a row has no neighbour to the side: the keys scroll the columns,
                // Shift included; with Ctrl by a whole view. Not every list view does it itself.
                RECT client{};
                GetClientRect(list, &client);
                // GetKeyState is negative while Ctrl is down; the step is then the client width,
                // at least 1 pixel.
                const int step = GetKeyState(VK_CONTROL) < 0
                                     ? std::max<int>(1, client.right - client.left)
                                     : SystemScale().ToScreen(kScrollStep);
                SendMessageW(list, LVM_SCROLL, WPARAM(wp == VK_LEFT ? -step : step), 0);
                // Returning 0 without calling DefSubclassProc keeps the list from handling the key
                // itself.
                return 0;
            }
            break;
        case WM_NCDESTROY:
            // Removes the subclass when the window itself is destroyed.
            RemoveWindowSubclass(list, KeyProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(list, message, wp, lp);
}

void GridView::Move(const ControlRect& rect) {
    MoveChild(hwnd_, rect);
}

void GridView::ShowColumns() {
    const int wanted = model_.ColCount();
    // Surplus columns go from the end, with --columns_ naming the last one.
    while (columns_ > wanted)
        SendMessageW(hwnd_, LVM_DELETECOLUMN, WPARAM(--columns_), 0);
    while (columns_ < wanted) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        column.pszText = const_cast<wchar_t*>(L"");
        SendMessageW(hwnd_, LVM_INSERTCOLUMNW, WPARAM(columns_), reinterpret_cast<LPARAM>(&column));
        ++columns_;
    }
    const bool titled = model_.FixedRows() > 0;
    // Every column is reset on each call, both title and width; a width of 0 or less is shown as 0
    // pixels.
    for (int c = 0; c < wanted; ++c) {
        // Only with a title row do the headers show row 0's texts. The string lives until
        // SendMessageW returns, which pszText needs.
        std::wstring title = titled ? AnsiToWide(model_.Cells(c, 0)) : L"";
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        // The model's widths are in 96-DPI units, as the game log keeps them.
        column.cx = SystemScale().ToScreen(std::max(0, model_.ColWidths(c)));
        column.pszText = title.data();
        SendMessageW(hwnd_, LVM_SETCOLUMNW, WPARAM(c), reinterpret_cast<LPARAM>(&column));
    }
}

void GridView::Render() {
    // revision_ starts at UINT64_MAX, far from a model's starting 0, so the first call draws.
    if (model_.Revision() == revision_) return;
    revision_ = model_.Revision();
    ShowWindow(hwnd_, model_.Visible() ? SW_SHOWNA : SW_HIDE);
    // Redraw is off while the columns and the count change; a single full invalidate then paints
    // the result.
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    ShowColumns();
    const int rows = model_.RowCount() - model_.FixedRows();
    // Items are the body rows: 10 rows with 1 fixed give 9 items. LVSICF_NOSCROLL keeps the scroll
    // position.
    SendMessageW(hwnd_, LVM_SETITEMCOUNT, WPARAM(std::max(rows, 0)), LVSICF_NOSCROLL);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

bool GridView::OnNotify(NMHDR* header, LRESULT* result) {
    switch (header->code) {
        case LVN_GETDISPINFOW: {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
            if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText ||
                info->item.cchTextMax <= 0) {
                break;
            }
            cellText_ = AnsiToWide(
                model_.Cells(info->item.iSubItem, model_.FixedRows() + info->item.iItem));
            // One slot is kept for the NUL: with cchTextMax 260, at most 259 characters are
            // copied.
            const size_t room = size_t(info->item.cchTextMax) - 1;
            const size_t count = std::min(cellText_.size(), room);
            std::copy_n(cellText_.data(), count, info->item.pszText);
            info->item.pszText[count] = L'\0';
            break;
        }
        case HDN_BEGINTRACKW:
        case HDN_BEGINTRACKA:
        case HDN_DIVIDERDBLCLICKW:
        case HDN_DIVIDERDBLCLICKA: {
            // A hidden column is not to be dragged open.
            const int column = reinterpret_cast<NMHEADERW*>(header)->iItem;
            *result = Hidden(column) ? TRUE : FALSE;
            return Hidden(column);
        }
        case HDN_ENDTRACKW:
        case HDN_ENDTRACKA: {
            const auto* change = reinterpret_cast<NMHEADERW*>(header);
            if (change->pitem && (change->pitem->mask & HDI_WIDTH) && !Hidden(change->iItem)) {
                // The model takes the user's width; the view shows it already.
                model_.SetColWidths(change->iItem,
                                    std::max(1, SystemScale().ToUnits(change->pitem->cxy)));
                // Taking the new revision here lets the next Render skip a rebuild that the view
                // does not need.
                revision_ = model_.Revision();
            }
            break;
        }
        default:
            break;
    }
    *result = 0;
    // Only LVN_GETDISPINFOW reports handled; every other code sets result to 0 and returns false.
    return header->code == LVN_GETDISPINFOW;
}
