#pragma once
// A table shown as an owner-data list view in report mode: the title row is the header, the
// rows below it are the items, and every text is asked of the model when it is drawn. The user
// may drag the widths of the visible columns; hidden ones (width 0 or less) stay hidden.
// Left and Right scroll the columns sideways, as they do in a list in report view.

#include <windows.h>

#include <commctrl.h>

#include <cstdint>

#include "platform/ui/control_view_win32.h"
#include "platform/ui/grid_model.h"

class GridView : public ControlView {
  public:
    GridView(HWND parent, HFONT font, int id, GridModel& model, const ControlRect& rect);
    ~GridView() override;
    std::vector<int> Ids() const override { return {id_}; }
    std::vector<HWND> Windows() const override { return {hwnd_, header_}; }
    void Render() override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;
    void Move(const ControlRect& rect);

  private:
    static LRESULT CALLBACK KeyProc(HWND list, UINT message, WPARAM wp, LPARAM lp, UINT_PTR id,
                                    DWORD_PTR self);
    void ShowColumns();
    bool Hidden(int column) const { return model_.ColHidden(column); }

    int id_;
    GridModel& model_;
    HWND header_ = nullptr;
    HIMAGELIST rowHeight_ = nullptr;  // an empty picture list that gives the rows their height
    uint64_t revision_ = UINT64_MAX;
    int columns_ = 0;
    std::wstring cellText_;
};
