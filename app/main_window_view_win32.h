#pragma once
// The main window's view: the toolbar band, the groups with their tables on resizable panels,
// the status bar, the two timers and the saved placement.

#include <memory>

#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "platform/os/placement_store.h"
#include "platform/ui/form_view_win32.h"

class GridView;
class GroupBoxView;
class LabelView;
class StatusBarView;
class ToolbarView;
class ButtonView;

// The registry key (below HKEY_CURRENT_USER) of the main window's placement.
inline constexpr char kPlacementKey[] = "Software\\Rinkware\\NHL07StatFairshift";

class Form1View : public FormView {
  public:
    explicit Form1View(TForm1& model);
    // Makes the window: 798 x 568, centred on the desktop until a placement has been saved.
    bool CreateMain();

    void BeforeShow() override;
    int ShowCommand() const override;
    void OnClose() override;

  protected:
    void CreateControls() override;
    void Layout(int clientWidth, int clientHeight) override;
    bool HandleMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) override;

  private:
    struct GroupWithGrid {
        GroupBoxView* group;
        GridView* grid;
    };
    // The size bar at a point of the client area in pixels.
    const SizeBarBox* BarAt(int x, int y) const;
    void PaintToolbarBand(HDC dc) const;

    TForm1& form_;
    StoredPlacement stored_;  // the placement saved at the last close, read once at start
    bool maximized_ = false;
    PanelSizes sizes_;  // as the user chose them; the layout shows what the window holds
    Form1Layout layout_;
    ButtonView* startGame_ = nullptr;
    ToolbarView* toolbar_ = nullptr;
    ButtonView* support_ = nullptr;
    GroupBoxView* statAndLog_ = nullptr;
    LabelView* statLabels_[4] = {};
    GroupWithGrid rules_{}, roster_{}, playerStat_{}, teamStat_{}, summary_{};
    StatusBarView* statusBar_ = nullptr;
    int statusHeight_ = 0;
    bool dragging_ = false;
    SizeBar dragBar_ = SizeBar::Band;
    bool dragVertical_ = false;  // the dragged bar's, as the layout gave it
    int dragFrom_ = 0;
};
