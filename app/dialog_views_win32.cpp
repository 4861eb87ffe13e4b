/*
 * Builds the settings, help and "Please wait" windows as FormView subclasses that place each model
 * control at a fixed client rectangle under its id from control_ids.h. Each Make function fills a
 * FormFrame with style, size and icon, and Made creates the window under the owner, handing the
 * view back only when creation succeeded. Each view's BeforeShow centres its window before it
 * appears: the settings and help windows over their owner, the search window with a null owner.
 */
#include "app/dialog_views_win32.h"

#include "app/control_ids.h"
#include "app/settings_window.h"
#include "app/help_support.h"
#include "app/program_pictures_win32.h"
#include "app/search_form.h"
#include "platform/ui/edit_views_win32.h"
#include "platform/ui/fonts_win32.h"
#include "platform/ui/simple_views_win32.h"

namespace {

// Shared by every edit and combo list so that rows line up; the labels above them are 15 high and
// the buttons 25.
constexpr int kLine = 21;  // height of an edit or a list

class SettingsView : public FormView {
  public:
    SettingsView(TForm4& form, HWND owner) : FormView(form, UiFont()), form_(form), owner_(owner) {}

    void BeforeShow() override { CentreOver(owner_); }

  protected:
    void CreateControls() override {
        TForm4& f = form_;
        // Left column.
        Add<GroupBoxView>(ids::kGroupStatFormat, f.GroupStatFormat, ControlRect{8, 4, 238, 82});
        // The three check boxes sit 20 apart from y 22, inside the group box that spans y 4 to 86.
        Add<CheckBoxView>(ids::kCheckBox2, f.CheckBox2, ControlRect{18, 22, 220, 18});
        Add<CheckBoxView>(ids::kCheckBox1, f.CheckBox1, ControlRect{18, 42, 220, 18});
        Add<CheckBoxView>(ids::kCheckBox3, f.CheckBox3, ControlRect{18, 62, 220, 18});
        Add<GroupBoxView>(ids::kGroupStatPath, f.GroupStatPath, ControlRect{8, 90, 238, 52});
        Add<EditView>(ids::kRzButtonEdit1, f.RzButtonEdit1, ControlRect{18, 110, 218, kLine});
        Add<GroupBoxView>(ids::kGroupOptions, f.GroupOptions, ControlRect{8, 146, 238, 112});
        Add<LabelView>(ids::kSettingsLabel1, f.Label1, ControlRect{18, 164, 218, 15});
        Add<EditView>(ids::kRzButtonEdit2, f.RzButtonEdit2, ControlRect{18, 180, 218, kLine});
        Add<LabelView>(ids::kSettingsLabel2, f.Label2, ControlRect{18, 208, 218, 15});
        Add<ComboListView>(ids::kCbLanguages, f.cbLanguages, ControlRect{18, 224, 218, kLine});
        // Right column.
        Add<GroupBoxView>(ids::kGroupIrc, f.GroupIrc, ControlRect{254, 4, 238, 106});
        Add<LabelView>(ids::kSettingsLabel3, f.Label3, ControlRect{264, 22, 218, 15});
        Add<EditView>(ids::kIRCServer, f.IRCServer, ControlRect{264, 38, 218, kLine});
        Add<LabelView>(ids::kSettingsLabel4, f.Label4, ControlRect{264, 64, 218, 15});
        Add<EditView>(ids::kIRCChannel, f.IRCChannel, ControlRect{264, 80, 218, kLine});
        Add<GroupBoxView>(ids::kGroupHttp, f.GroupHttp, ControlRect{254, 114, 238, 144});
        Add<LabelView>(ids::kSettingsLabel7, f.Label7, ControlRect{264, 132, 218, 15});
        Add<EditView>(ids::kHTTPChannel, f.HTTPChannel, ControlRect{264, 148, 218, kLine});
        Add<LabelView>(ids::kSettingsLabel6, f.Label6, ControlRect{264, 174, 218, 15});
        Add<EditView>(ids::kHTTPPass, f.HTTPPass, ControlRect{264, 190, 218, kLine});
        Add<LabelView>(ids::kSettingsLabel8, f.Label8, ControlRect{264, 218, 218, 15});
        // The two links share one row, each 105 wide with an 8 gap between them: 264 to 369 and
        // 377 to 482.
        Add<LinkView>(ids::kRzURLLabel2, f.RzURLLabel2, ControlRect{264, 236, 105, 15});
        Add<LinkView>(ids::kRzURLLabel1, f.RzURLLabel1, ControlRect{377, 236, 105, 15});
        // Across the window.
        Add<GroupBoxView>(ids::kGroupUser, f.GroupUser, ControlRect{8, 262, 484, 46});
        Add<LabelView>(ids::kSettingsLabel5, f.Label5, ControlRect{18, 282, 200, 15});
        Add<EditView>(ids::kIRCNickName, f.IRCNickName, ControlRect{226, 279, 256, kLine});
        Add<ButtonView>(ids::kCancel, f.Button1, ControlRect{326, 316, 80, 25});
        // Apply is made the default button; both buttons end at y 341, 7 short of the frame's 348.
        SetDefaultButton(Add<ButtonView>(ids::kApply, f.Button2, ControlRect{412, 316, 80, 25}));
    }

  private:
    TForm4& form_;
    HWND owner_;
};

class HelpView : public FormView {
  public:
    HelpView(THelpSupport& form, HWND owner)
        : FormView(form, UiFont()), form_(form), owner_(owner) {}

    void BeforeShow() override { CentreOver(owner_); }

  protected:
    void CreateControls() override {
        // The title is given the larger UiFont(15) after it is created; FALSE asks for no redraw
        // at once.
        HWND title =
            Add<LabelView>(ids::kHelpTitle, form_.Label1, ControlRect{16, 12, 428, 22}).Hwnd();
        SendMessageW(title, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont(15)), FALSE);
        Add<LabelView>(ids::kHelpText, form_.Label2, ControlRect{16, 42, 428, 216},
                       LabelLayout::Wrapped);
        // The OK button is centred in the 460 wide frame: (460 - 80) / 2 = 190.
        SetDefaultButton(
            Add<ButtonView>(ids::kHelpOk, form_.Button1, ControlRect{190, 266, 80, 25}));
    }

  private:
    THelpSupport& form_;
    HWND owner_;
};

class SearchView : public FormView {
  public:
    explicit SearchView(TSearchForm& form) : FormView(form, UiFont(16)), form_(form) {}

    void BeforeShow() override { CentreOver(nullptr); }

  protected:
    void CreateControls() override {
        SetEscapeCancels(false);  // it closes when the search ends, never by the user
        // The label spans the frame's full 173 width, centred, 6 from the top of its 30 high
        // client area.
        Add<LabelView>(ids::kSearchLabel, form_.Label1, ControlRect{0, 6, 173, 20},
                       LabelLayout::Centred);
    }

  private:
    TSearchForm& form_;
};

// When Create fails, the view is destroyed as its unique_ptr leaves scope and the caller gets
// nullptr; on success the pointer converts to the FormView base.
template <typename View>
std::unique_ptr<FormView> Made(std::unique_ptr<View> view, const FormFrame& frame, HWND owner) {
    if (!view->Create(frame, owner)) return nullptr;
    return view;
}

}  // namespace

// The width and height are of the client area (clientSize), matching the rectangles above; a
// dialog frame with a system menu and no minimise box.
std::unique_ptr<FormView> MakeSettingsView(TForm4& form, HWND owner) {
    FormFrame frame;
    frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    frame.exStyle = WS_EX_DLGMODALFRAME;
    frame.width = 500;
    frame.height = 348;
    frame.clientSize = true;
    frame.icon = ProgramIcon();
    return Made(std::make_unique<SettingsView>(form, owner), frame, owner);
}

std::unique_ptr<FormView> MakeHelpView(THelpSupport& form, HWND owner) {
    FormFrame frame;
    // Unlike the settings window, help can be minimised.
    frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_BORDER;
    frame.width = 460;
    frame.height = 302;
    frame.clientSize = true;
    frame.icon = ProgramIcon();
    return Made(std::make_unique<HelpView>(form, owner), frame, owner);
}

std::unique_ptr<FormView> MakeSearchView(TSearchForm& form, HWND owner) {
    FormFrame frame;
    frame.style = WS_POPUP | WS_CAPTION | WS_BORDER;  // no title-bar buttons
    frame.width = 173;
    frame.height = 30;
    frame.clientSize = true;
    return Made(std::make_unique<SearchView>(form), frame, owner);
}
