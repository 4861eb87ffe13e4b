/*
 * Builds the Win32 window for a TForm3. The view creates one control for each of the form's
 * labels, path fields, buttons and result list at fixed positions, in tab order. It centres itself
 * over the owner window before it is shown, and it answers the list box's colour request with the
 * list's own background brush. MakeLogCheckerView sets the frame's style, size and icon and
 * creates the window.
 */
#include "gamelog/log_checker_window_view_win32.h"

#include "gamelog/log_checker_window.h"
#include "platform/ui/edit_views_win32.h"
#include "platform/ui/fonts_win32.h"
#include "platform/ui/line_list_view_win32.h"
#include "platform/ui/simple_views_win32.h"

namespace {

using namespace checker_ids;

constexpr int kBrowseButtonWidth = 14;

class LogCheckerView : public FormView {
  public:
    LogCheckerView(TForm3& form, HWND owner)
        : FormView(form, UiFont(10)), form_(form), owner_(owner) {}

    // Centres over the owner window given at construction.
    void BeforeShow() override { CentreOver(owner_); }

  protected:
    void CreateControls() override {
        TForm3& f = form_;
        // Made in the tab order: the check button, the list, the copy button, then the browse
        // buttons of the two path fields (the fields themselves are no tab stops).
        Add<ButtonView>(kButton1, f.Button1, ControlRect{481, 85, 79, 21});
        // Kept so that HandleMessage can recognise the list's colour request by its window handle.
        list_ = &Add<LineListView>(kCheckmemo, f.Checkmemo, ControlRect{7, 111, 553, 286},
                                   COLOR_SCROLLBAR);
        Add<ButtonView>(kButton2, f.Button2, ControlRect{410, 403, 150, 20});
        Add<LabelView>(kLabel1, f.Label1, ControlRect{7, 4, 300, 15});
        Add<EditView>(kRzButtonEdit1, f.RzButtonEdit1, ControlRect{7, 20, 553, 21},
                      kBrowseButtonWidth);
        Add<LabelView>(kLabel2, f.Label2, ControlRect{7, 45, 300, 15});
        Add<EditView>(kRzButtonEdit2, f.RzButtonEdit2, ControlRect{7, 61, 553, 21},
                      kBrowseButtonWidth);
    }

    bool HandleMessage(UINT message, WPARAM, LPARAM lp, LRESULT* result) override {
        // Returning the brush through result paints the list background with it; false leaves
        // every other message unanswered here.
        if (message == WM_CTLCOLORLISTBOX && list_ && reinterpret_cast<HWND>(lp) == list_->Hwnd()) {
            *result = reinterpret_cast<LRESULT>(list_->BackgroundBrush());
            return true;
        }
        return false;
    }

  private:
    TForm3& form_;
    HWND owner_;
    LineListView* list_ = nullptr;
};

}  // namespace

std::unique_ptr<FormView> MakeLogCheckerView(TForm3& form, HWND owner, HICON icon) {
    FormFrame frame;
    frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    frame.width = 568;
    frame.height = 431;
    frame.clientSize = true;
    frame.icon = icon;
    auto view = std::make_unique<LogCheckerView>(form, owner);
    // If the window cannot be created, the result is nullptr and the unique_ptr destroys the view.
    if (!view->Create(frame, owner)) return nullptr;
    return view;
}
