#pragma once
// Wrappers of the window's bars: the status bar of panels and the toolbar of picture buttons.

#include <windows.h>

#include <commctrl.h>

#include "platform/ui/control_view_win32.h"
#include "platform/ui/controls.h"

class StatusBarView : public ControlView {
  public:
    StatusBarView(HWND parent, HFONT font, int id, StatusBarModel& model);
    std::vector<int> Ids() const override { return {id_}; }
    void Render() override;
    // Follows the parent's new size; gives the bar's height in 96-DPI units.
    int Resize();

  private:
    int id_;
    StatusBarModel& model_;
    std::vector<int> widths_;
    std::vector<std::string> texts_;
};

class ToolbarView : public ControlView {
  public:
    struct Item {
        int id;
        ToolButtonModel* model;
    };
    // images: the pictures; disabled: the same pictures as a disabled button shows them.
    ToolbarView(HWND parent, HFONT font, int id, std::vector<Item> items, HIMAGELIST images,
                HIMAGELIST disabled, const ControlRect& rect, int buttonSize);
    std::vector<int> Ids() const override;
    void Render() override;
    bool OnCommand(int id, UINT code) override;
    std::string HintFor(UINT_PTR id) const override;
    // The width the buttons take, in 96-DPI units (buttonSize is in them too).
    int ButtonsWidth() const;

  private:
    struct Shown {
        int enabled = -1;
        int image = -2;
    };
    std::vector<Item> items_;
    std::vector<Shown> shown_;
    int buttonSize_;
};
