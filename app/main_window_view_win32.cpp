/*
 * Builds the main window's controls, places them from LayoutForm1 with the user's panel sizes, and
 * runs the size-bar drags, the band's edge, the minimum size and the saved placement.
 * CreateControls makes every control with an empty rectangle, and Layout gives each its box once
 * the status bar exists. A drag runs from WM_LBUTTONDOWN through WM_MOUSEMOVE, which changes
 * sizes_ and lays out again, to the loss of capture. The placement is read in CreateMain, applied
 * hidden in BeforeShow and written in OnClose; IRC and HTTP notifications arrive as posted
 * messages.
 */
#include "app/main_window_view_win32.h"

#include <windowsx.h>

#include "app/control_ids.h"
#include "app/program_pictures_win32.h"
#include "platform/os/placement_store.h"
#include "platform/ui/bar_views_win32.h"
#include "platform/ui/display_scale_win32.h"
#include "platform/ui/fonts_win32.h"
#include "platform/ui/grid_view_win32.h"
#include "platform/ui/simple_views_win32.h"
#include "platform/ui/window_placement.h"

namespace {

constexpr int kToolButton = kToolPictureSize + 12;
constexpr int kBandButtonsY = (kToolbarHeight - kToolButton) / 2;
constexpr int kStartGameWidth = 96;
constexpr int kSupportWidth = 150;
constexpr int kLabelLine = 16;
constexpr int kMinWidth = 560, kMinHeight = 440;  // the smallest the user may make the window
// Posted by the IRC client's threads: its notifications wait for the GUI thread.
constexpr UINT kIrcNotifications = WM_APP + 1;
// Posted by the HTTP report's sender: a failed post's error waits for the GUI thread.
constexpr UINT kHttpFailures = WM_APP + 2;

ControlRect ToRect(const Box& box) {
    return {box.x, box.y, box.width, box.height};
}

// Every screen, in the coordinates of a window's placement: workspace coordinates, which start
// at the main screen's work area.
std::vector<Screen> ScreensForPlacement() {
    std::vector<Screen> screens;
    // The callback cannot capture, as it must convert to a plain function pointer, so the vector
    // reaches it through the LPARAM.
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, RECT*, LPARAM found) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info)) {
                const RECT& a = info.rcMonitor;
                const RECT& w = info.rcWork;
                reinterpret_cast<std::vector<Screen>*>(found)->push_back(
                    {{a.left, a.top, a.right, a.bottom}, {w.left, w.top, w.right, w.bottom}});
            }
            // TRUE keeps the enumeration going; a screen whose information cannot be read is left
            // out.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&screens));
    RECT origin{};
    // The main screen's work area is the origin: with a 40-pixel taskbar on its left, a screen
    // whose area starts at 0 gets left -40.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &origin, 0);
    for (Screen& screen : screens) {
        for (ScreenRect* rect : {&screen.area, &screen.workArea}) {
            *rect = {rect->left - origin.left, rect->top - origin.top, rect->right - origin.left,
                     rect->bottom - origin.top};
        }
    }
    return screens;
}

}  // namespace

Form1View::Form1View(TForm1& model) : FormView(model, UiFont()), form_(model) {}

bool Form1View::CreateMain() {
    FormFrame frame;
    frame.style = WS_OVERLAPPEDWINDOW;
    frame.width = 798;
    frame.height = 568;
    frame.icon = ProgramIcon();
    if (!Create(frame, nullptr)) return false;
    stored_ = Os().placement->Read(kPlacementKey);
    // Centred only when nothing is saved; otherwise BeforeShow moves the window to the saved
    // placement before it is shown.
    if (!PlacementSaved(stored_)) CentreOver(nullptr);
    return true;
}

void Form1View::CreateControls() {
    SetEscapeCancels(false);  // Esc never ends the program
    // Made in the tab order: "Start Game", the toolbar (one stop, its buttons reached with the
    // arrow keys), the support button and the tables, as they stand from the top left.
    startGame_ = &Add<ButtonView>(ids::kStartGame, form_.StartGame, ControlRect{});
    std::vector<ToolbarView::Item> items = {
        {ids::kRzToolButton1, &form_.RzToolButton1}, {ids::kRzToolButton2, &form_.RzToolButton2},
        {ids::kRzToolButton3, &form_.RzToolButton3}, {ids::kRzToolButton4, &form_.RzToolButton4},
        {ids::kRzToolButton5, &form_.RzToolButton5}, {ids::kIRCBotton, &form_.IRCBotton},
        {ids::kHTTPButton, &form_.HTTPButton},       {ids::kBtnUtilities, &form_.BtnUtilities},
        {ids::kRzToolButton6, &form_.RzToolButton6}, {ids::kRzToolButton7, &form_.RzToolButton7},
    };
    // ControlRect{} here and below: each control gets its box only when Layout runs.
    toolbar_ = &Add<ToolbarView>(ids::kToolbar, std::move(items), ToolbarPictures(),
                                 DisabledToolbarPictures(), ControlRect{}, kToolButton);
    support_ = &Add<ButtonView>(ids::kRzBitBtn1, form_.RzBitBtn1, ControlRect{}, ButtonPictures());

    // The hidden "Game Info" group: its labels follow the game, seen only by what reads them.
    Add<GroupBoxView>(ids::kGroupGameInfo, form_.GroupGameInfo, ControlRect{});
    for (auto [id, label] : {std::pair{ids::kLabel1, &form_.Label1},
                             {ids::kLabel2, &form_.Label2},
                             {ids::kLabel3, &form_.Label3}}) {
        Add<LabelView>(id, *label, ControlRect{});
    }
    statAndLog_ = &Add<GroupBoxView>(ids::kGroupStatAndLog, form_.GroupStatAndLog, ControlRect{});
    const std::pair<int, LabelModel*> labels[] = {{ids::kLabel4, &form_.Label4},
                                                  {ids::kLabel7, &form_.Label7},
                                                  {ids::kLabel8, &form_.Label8},
                                                  {ids::kLabel11, &form_.Label11}};
    for (size_t i = 0; i < 4; ++i) {
        statLabels_[i] = &Add<LabelView>(labels[i].first, *labels[i].second, ControlRect{});
    }
    const auto groupWithGrid = [this](int groupId, GroupBoxModel& group, int gridId,
                                      GridModel& grid) {
        GroupWithGrid made;
        made.group = &Add<GroupBoxView>(groupId, group, ControlRect{});
        made.grid = &Add<GridView>(gridId, grid, ControlRect{});
        return made;
    };
    rules_ = groupWithGrid(ids::kGroupRules, form_.GroupRules, ids::kRulesGrid, form_.RulesGrid);
    roster_ =
        groupWithGrid(ids::kGroupRoster, form_.GroupRoster, ids::kPlayerGrid, form_.PlayerGrid);
    playerStat_ = groupWithGrid(ids::kGroupPlayerStat, form_.GroupPlayerStat, ids::kPlayerStat,
                                form_.PlayerStat);
    teamStat_ =
        groupWithGrid(ids::kGroupTeamStat, form_.GroupTeamStat, ids::kStatGrid, form_.StatGrid);
    summary_ =
        groupWithGrid(ids::kGroupSummary, form_.GroupSummary, ids::kSummaryGrid, form_.SummaryGrid);
    statusBar_ = &Add<StatusBarView>(ids::kStatusBar1, form_.StatusBar1);

    AddTimer(ids::kTimer1, form_.Timer1);
    AddTimer(ids::kIRCLiveTimer, form_.IRCLiveTimer);
    // The wake callbacks capture only the window handle and post a message, so the threads that
    // call them touch nothing of the view.
    form_.XiRCSock1.SetWake([hwnd = Hwnd()] { PostMessageW(hwnd, kIrcNotifications, 0, 0); });
    form_.IdHTTP1.SetWake([hwnd = Hwnd()] { PostMessageW(hwnd, kHttpFailures, 0, 0); });
}

void Form1View::Layout(int clientWidth, int clientHeight) {
    // Layout can be asked for before CreateControls has made the controls; until the status bar
    // exists there is nothing to place.
    if (!statusBar_) return;
    // The status bar is sized first because its height sets where the bottom row ends.
    statusHeight_ = statusBar_->Resize();
    // sizes_ stays as chosen; layout_.shown gets the fitted sizes that DragSizeBar starts from.
    layout_ = LayoutForm1(clientWidth, clientHeight, statusHeight_, sizes_);

    // 8 + 96 + 8 = 112: the toolbar sits 8 right of Start Game, and the support button 8 right of
    // the toolbar's buttons.
    const int toolbarX = 8 + kStartGameWidth + 8;
    MoveChild(startGame_->Hwnd(), {8, kBandButtonsY, kStartGameWidth, kToolButton});
    MoveChild(toolbar_->Hwnd(), {toolbarX, kBandButtonsY, toolbar_->ButtonsWidth(), kToolButton});
    MoveChild(support_->Hwnd(),
              {toolbarX + toolbar_->ButtonsWidth() + 8, kBandButtonsY, kSupportWidth, kToolButton});

    statAndLog_->Move(ToRect(layout_.statAndLog));
    const Box inside = GroupInside(layout_.statAndLog);
    for (int i = 0; i < 4; ++i) {
        MoveChild(statLabels_[i]->Hwnd(),
                  {inside.x, inside.y + i * kLabelLine, inside.width, kLabelLine - 1});
    }
    for (auto [part, box] : {std::pair{&rules_, layout_.rules},
                             {&roster_, layout_.roster},
                             {&playerStat_, layout_.playerStat},
                             {&teamStat_, layout_.teamStat},
                             {&summary_, layout_.summary}}) {
        part->group->Move(ToRect(box));
        part->grid->Move(ToRect(GroupInside(box)));
    }
    // Erases the whole client area so the band's edge and the gaps left by moved panels are
    // painted again.
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Form1View::BeforeShow() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(Hwnd(), &placement);
    const RECT& now = placement.rcNormalPosition;
    const DisplayScale& scale = SystemScale();
    // The same minimum as WM_GETMINMAXINFO, in pixels, so a restored placement is never smaller
    // than the user could make the window.
    const PlacementRoom room{ScreensForPlacement(), scale.ToScreen(kMinWidth),
                             scale.ToScreen(kMinHeight)};
    const RestoredPlacement restored =
        RestorePlacement({now.left, now.top, now.right, now.bottom}, stored_, scale, room);
    placement.rcNormalPosition = {restored.rect.left, restored.rect.top, restored.rect.right,
                                  restored.rect.bottom};
    // SW_HIDE keeps the window unseen while it moves; ShowCommand then shows it maximised or
    // normal as restored.
    placement.showCmd = SW_HIDE;
    SetWindowPlacement(Hwnd(), &placement);
    maximized_ = restored.maximized;
}

int Form1View::ShowCommand() const {
    return maximized_ ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

void Form1View::OnClose() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(Hwnd(), &placement)) {
        const RECT& normal = placement.rcNormalPosition;
        // The normal rectangle is saved even when maximised, with the zoomed flag beside it, so a
        // restore comes back to the size before maximising.
        const ScreenRect shown{normal.left, normal.top, normal.right, normal.bottom};
        Os().placement->Write(kPlacementKey,
                              PlacementToSave(shown, IsZoomed(Hwnd()) != FALSE, SystemScale()));
    }
    RunEvent([this] { form_.DoClose(); });
    // The wakes are cleared before the window is destroyed, so the threads stop posting to its
    // handle.
    form_.XiRCSock1.SetWake(nullptr);
    form_.IdHTTP1.SetWake(nullptr);
    form_.Visible = false;
    // DestroyWindow sends WM_DESTROY, whose PostQuitMessage ends the message loop.
    DestroyWindow(Hwnd());
}

const SizeBarBox* Form1View::BarAt(int x, int y) const {
    // The first bar whose box holds the point; the bars of one layout do not overlap. The pointer
    // is into layout_.bars and holds only until the next layout, so callers copy what they need at
    // once.
    for (const SizeBarBox& bar : layout_.bars) {
        const ControlRect box = OnScreen(ToRect(bar.box));
        if (x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height) {
            return &bar;
        }
    }
    return nullptr;
}

void Form1View::PaintToolbarBand(HDC dc) const {
    const ControlRect box = OnScreen(ToRect(layout_.toolbar));
    RECT band{box.x, box.y, box.x + box.width, box.y + box.height};
    DrawEdge(dc, &band, EDGE_ETCHED, BF_BOTTOM);
}

bool Form1View::HandleMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) {
    switch (message) {
        case WM_SETCURSOR: {
            POINT at{};
            // The position is read because lp holds the hit-test code and mouse message, not a
            // point.
            GetCursorPos(&at);
            ScreenToClient(Hwnd(), &at);
            // During a drag no bar is looked for, so the size cursor stays even when the pointer
            // runs ahead of the bar.
            const SizeBarBox* bar = dragging_ ? nullptr : BarAt(at.x, at.y);
            // Outside the client area, or away from every bar with no drag, the default cursor
            // handling runs.
            if (LOWORD(lp) != HTCLIENT || (!bar && !dragging_)) return false;
            const bool vertical = bar ? bar->vertical : dragVertical_;
            SetCursor(LoadCursorW(nullptr, vertical ? IDC_SIZEWE : IDC_SIZENS));
            *result = TRUE;
            return true;
        }
        case WM_LBUTTONDOWN: {
            const SizeBarBox* bar = BarAt(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
            if (!bar) return false;
            dragging_ = true;
            dragBar_ = bar->bar;
            dragVertical_ = bar->vertical;
            // Only the coordinate along the drag's axis counts: x for a bar that changes a width,
            // y for one that changes a height.
            dragFrom_ = SystemScale().ToUnits(dragVertical_ ? GET_X_LPARAM(lp) : GET_Y_LPARAM(lp));
            // Capture keeps the moves coming when the pointer leaves the window mid-drag.
            SetCapture(Hwnd());
            return true;
        }
        case WM_MOUSEMOVE: {
            if (!dragging_) return false;
            // The bar moves in 96-DPI units, as the panel sizes are kept.
            const int at =
                SystemScale().ToUnits(dragVertical_ ? GET_X_LPARAM(lp) : GET_Y_LPARAM(lp));
            // Only the step since the last move is added to the shown size: band shown at 87 and a
            // move from 209 to 219 make chosen band 97. Past a limit the shown size stops, so
            // moving back shrinks it at once.
            DragSizeBar(sizes_, layout_, dragBar_, at - dragFrom_);
            dragFrom_ = at;
            RECT client{};
            GetClientRect(Hwnd(), &client);
            // Lays out again at once so layout_.shown and the bars' boxes are current for the next
            // move.
            LayoutPixels(client.right, client.bottom);
            return true;
        }
        case WM_LBUTTONUP:
            if (!dragging_) return false;
            // ReleaseCapture brings WM_CAPTURECHANGED, the one place a drag ends, which also
            // covers capture taken by another window.
            ReleaseCapture();
            return true;
        case WM_CAPTURECHANGED:
            dragging_ = false;
            return false;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(Hwnd(), &paint);
            // The child controls paint themselves; only the band's edge is drawn here, and
            // BeginPaint and EndPaint validate the region.
            PaintToolbarBand(dc);
            EndPaint(Hwnd(), &paint);
            return true;
        }
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lp);
            limits->ptMinTrackSize = {SystemScale().ToScreen(kMinWidth),
                                      SystemScale().ToScreen(kMinHeight)};
            return true;
        }
        case kIrcNotifications:
            // Runs on the GUI thread, where the wake callback posted it.
            RunEvent([this] { form_.DeliverIrcNotifications(); });
            return true;
        case kHttpFailures:
            RunEvent([this] { form_.DeliverHttpFailures(); });
            return true;
        case WM_DESTROY:
            PostQuitMessage(0);
            return true;
        default:
            (void)wp;
            return false;
    }
}
