#pragma once
// The wrapper of a list of lines that the program draws itself: an owner-drawn list box of fixed
// line height, vertical scrolling only. The form routes WM_DRAWITEM to it.

#include "platform/ui/control_view_win32.h"
#include "platform/ui/controls.h"

class LineListView : public ControlView {
  public:
    // background: the system colour index the list is painted in (COLOR_WINDOW, ...).
    LineListView(HWND parent, HFONT font, int id, LineListModel& model, const ControlRect& rect,
                 int background = COLOR_WINDOW);
    std::vector<int> Ids() const override { return {id_}; }
    void Render() override;
    bool OnDrawItem(DRAWITEMSTRUCT* item) override;
    // The brush of the list's background, for the form's WM_CTLCOLORLISTBOX.
    HBRUSH BackgroundBrush() const { return GetSysColorBrush(background_); }

  private:
    int id_;
    LineListModel& model_;
    int background_;
    std::vector<std::string> shown_;
};
