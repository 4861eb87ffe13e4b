#pragma once
// The view of one form: its top-level window, the wrappers of its controls and its timers. The
// window procedure finds the view through GWLP_USERDATA, routes WM_COMMAND, WM_NOTIFY and
// WM_TIMER to the wrappers and timers, runs the model's event, shows any error in the default
// error box (no exception reaches Windows) and then has every view show what changed.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control_view_win32.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_keyboard_win32.h"
#include "platform/ui/form_model.h"

struct FormFrame {
    DWORD style = WS_OVERLAPPEDWINDOW;
    DWORD exStyle = 0;
    // The window's outer size, or its client size (below), in 96-DPI units.
    int width = 0, height = 0;
    bool clientSize = false;
    bool balloonHints = false;
    HICON icon = nullptr;
};

class FormView {
  public:
    FormView(FormModel& model, HFONT font);
    virtual ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    FormModel& Model() const { return model_; }
    HWND Hwnd() const { return hwnd_; }
    HFONT Font() const { return font_; }

    // Makes the window (hidden) and then its controls through CreateControls().
    bool Create(const FormFrame& frame, HWND owner);

    // Shows the model: the caption, every control and the timers.
    void RenderAll();

    // Runs an event of the model as the user's action: an error ends it in the error box, and
    // every view shows the outcome.
    void RunEvent(const std::function<void()>& event);

    // Called by the host before the form's DoShow, and for the command to show it with.
    virtual void BeforeShow() {}
    virtual int ShowCommand() const { return SW_SHOW; }
    // The form is being closed by the user (close box) or the program.
    virtual void OnClose();

    // The host shows the form: the focus starts at its first tab stop.
    void FocusFromStart();
    // A key for one of our forms (Tab, Enter, Esc); true when it was taken and is not to be
    // dispatched. Every message loop of the program asks this first.
    static bool TranslateKey(const MSG& message);

  protected:
    virtual void CreateControls() = 0;
    // Resizable forms lay out their controls here; the client size is in 96-DPI units.
    virtual void Layout(int /*clientWidth*/, int /*clientHeight*/) {}
    // Messages a form handles itself; true when handled.
    virtual bool HandleMessage(UINT /*message*/, WPARAM, LPARAM, LRESULT* /*result*/) {
        return false;
    }

    template <typename View, typename... Args>
    View& Add(Args&&... args) {
        auto view = std::make_unique<View>(hwnd_, font_, std::forward<Args>(args)...);
        View& ref = *view;
        Register(std::move(view));
        return ref;
    }
    void AddTimer(int id, TimerModel& timer);
    // The push button that Enter presses from the other controls, drawn as default.
    void SetDefaultButton(const ControlView& button) { keyboard_.SetDefaultButton(button.Hwnd()); }
    void SetEscapeCancels(bool on) { keyboard_.SetEscapeCancels(on); }
    // Centres the window over another (or the screen for nullptr).
    void CentreOver(HWND other);
    // Lays the controls out for a client size in pixels.
    void LayoutPixels(int clientWidth, int clientHeight);

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    LRESULT Handle(UINT message, WPARAM wp, LPARAM lp);
    void Register(std::unique_ptr<ControlView> view);
    void RenderTimers();
    ControlView* ByWindow(HWND window) const;

    struct TimerSlot {
        TimerModel* model;
        bool running = false;
        int interval = 0;
    };

    FormModel& model_;
    HFONT font_;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    std::string shownCaption_;
    bool captionShown_ = false;
    std::vector<std::unique_ptr<ControlView>> controls_;
    std::map<int, ControlView*> byId_;
    std::map<int, TimerSlot> timers_;
    std::wstring tipText_;  // the text of the tooltip being shown, kept while it shows
    FormKeyboard keyboard_;
};
