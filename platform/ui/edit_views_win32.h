#pragma once
// Wrappers of the text controls: an edit (with an optional browse button at its right end) and
// a drop-down list. Their texts are the program's 8-bit data (ANSI code page).

#include "platform/ui/control_view_win32.h"
#include "platform/ui/controls.h"

class EditView : public ControlView {
  public:
    // The browse button, when the model has one, gets the id after the edit's; browseWidth is
    // its width in pixels (0 for the usual).
    EditView(HWND parent, HFONT font, int id, EditModel& model, const ControlRect& rect,
             int browseWidth = 0);
    std::vector<int> Ids() const override;
    std::vector<HWND> Windows() const override { return {hwnd_, button_}; }
    void Render() override;
    bool OnCommand(int id, UINT code) override;
    std::string HintFor(UINT_PTR) const override { return model_.Hint; }

  private:
    int id_;
    EditModel& model_;
    HWND button_ = nullptr;
    std::string text_;
    bool rendering_ = false;
};

class ComboListView : public ControlView {
  public:
    ComboListView(HWND parent, HFONT font, int id, ComboListModel& model, const ControlRect& rect);
    std::vector<int> Ids() const override { return {id_}; }
    void Render() override;
    bool OnCommand(int id, UINT code) override;

  private:
    int id_;
    ComboListModel& model_;
    std::vector<std::string> items_;
    int index_ = -2;
};
