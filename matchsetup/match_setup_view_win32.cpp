#include "matchsetup/match_setup_view_win32.h"

#include <uxtheme.h>

#include "matchsetup/match_setup_control_ids.h"
#include "matchsetup/match_setup_window.h"
#include "platform/ui/display_scale_win32.h"
#include "platform/ui/edit_views_win32.h"
#include "platform/ui/fonts_win32.h"
#include "platform/ui/simple_views_win32.h"

namespace {

constexpr int kLine = 21;  // height of an edit or a closed list
constexpr COLORREF kRed = RGB(255, 0, 0);

class TweakView : public FormView {
  public:
    explicit TweakView(TTweakForm1& form) : FormView(form, UiFont()), form_(form) {}

    void BeforeShow() override {
        // Only the panel shows, whatever the language's texts made of the rest.
        const SIZE outer = FrameForClient(form_.Panel1.Width, form_.Panel1.Height,
                                          DWORD(GetWindowLongPtrW(Hwnd(), GWL_STYLE)),
                                          DWORD(GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE)));
        SetWindowPos(Hwnd(), nullptr, 0, 0, outer.cx, outer.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CentreOver(nullptr);
    }

  protected:
    void CreateControls() override {
        TTweakForm1& f = form_;
        Add<GroupBoxView>(ids::kTweakGroupBox3, f.GroupBox3, ControlRect{4, 2, 224, 196});
        Add<LabelView>(ids::kTweakLabel7, f.Label7, ControlRect{14, 18, 204, 14});
        Add<ComboListView>(ids::kMyTeamComboBox, f.MyTeamComboBox, ControlRect{14, 33, 204, kLine});
        Add<LabelView>(ids::kTweakLabel8, f.Label8, ControlRect{14, 58, 204, 14});
        Add<ComboListView>(ids::kOpponentTeamComboBox, f.OpponentTeamComboBox,
                           ControlRect{14, 73, 204, kLine});
        Add<LabelView>(ids::kTweakLabel10, f.Label10, ControlRect{14, 98, 204, 14});
        Add<ComboListView>(ids::kOpponentNickName, f.OpponentNickName,
                           ControlRect{14, 113, 204, kLine});
        Add<LabelView>(ids::kTweakLabel9, f.Label9, ControlRect{14, 138, 204, 14});
        Add<EditView>(ids::kIPEdit1, f.IPEdit1, ControlRect{14, 153, 204, kLine});
        iamServer_ =
            Add<CheckBoxView>(ids::kIamServer, f.IamServer, ControlRect{14, 178, 204, 17}).Hwnd();
        // A themed check box draws its text in the theme's colour; this one is red.
        SetWindowTheme(iamServer_, L"", L"");
        // Set is as wide as its longest caption (Russian) needs at every scale; Cancel gives
        // way, the panel keeps its size.
        Add<ButtonView>(ids::kSetBut, f.SetBut, ControlRect{4, 205, 144, 25});
        Add<ButtonView>(ids::kTweakCancel, f.Button4, ControlRect{154, 205, 74, 25});
    }

    bool HandleMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) override {
        if (message != WM_CTLCOLORSTATIC || reinterpret_cast<HWND>(lp) != iamServer_) return false;
        HDC dc = reinterpret_cast<HDC>(wp);
        SetTextColor(dc, kRed);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        *result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        return true;
    }

  private:
    TTweakForm1& form_;
    HWND iamServer_ = nullptr;
};

}  // namespace

std::unique_ptr<FormView> MakeTweakView(TTweakForm1& form, HWND owner, HICON icon) {
    FormFrame frame;
    frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_BORDER;
    frame.width = form.Panel1.Width;
    frame.height = form.Panel1.Height;
    frame.clientSize = true;
    frame.balloonHints = true;
    frame.icon = icon;
    auto view = std::make_unique<TweakView>(form);
    if (!view->Create(frame, owner)) return nullptr;
    return view;
}
