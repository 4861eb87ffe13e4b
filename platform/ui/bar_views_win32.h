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

// The toolbar is one tab stop: while it has the focus one of its buttons carries a focus mark,
// Left and Right (Home, End) move the mark among the enabled buttons, and Enter or Space press
// the marked one as a click does (Space on its release, as buttons do).
class ToolbarView : public ControlView {
  public:
    struct Item {
        int id;
        ToolButtonModel* model;
    };
    // images: the pictures; disabled: the same pictures as a disabled button shows them.
    ToolbarView(HWND parent, HFONT font, int id, std::vector<Item> items, HIMAGELIST images,
                HIMAGELIST disabled, const ControlRect& rect, int buttonSize);
    ~ToolbarView() override;
    std::vector<int> Ids() const override;
    void Render() override;
    bool OnCommand(int id, UINT code) override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;
    std::string HintFor(UINT_PTR id) const override;
    // The width the buttons take, in 96-DPI units (buttonSize is in them too).
    int ButtonsWidth() const;

  private:
    struct Shown {
        int enabled = -1;
        int image = -2;
    };
    static LRESULT CALLBACK KeyProc(HWND toolbar, UINT message, WPARAM wp, LPARAM lp, UINT_PTR id,
                                    DWORD_PTR self);
    // A key for the toolbar while it has the focus; true when it was the toolbar's.
    bool OnKey(UINT message, WPARAM key, LPARAM flags);
    std::vector<bool> Pressable() const;
    // Moves the focus mark (-1: none) and shows it.
    void MarkFocus(int index);
    void PressFocused();
    // The marked button drawn as pressed while Space is held on it.
    void ShowHeld(bool held);

    std::vector<Item> items_;
    std::vector<Shown> shown_;
    int buttonSize_;
    int focused_ = -1;
    bool spaceHeld_ = false;
};
