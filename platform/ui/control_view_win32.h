#pragma once
// The common face of the control wrappers: each owns one child window (forgotten when the
// window goes), shows its model with Render() (changing only what differs from what it last
// showed) and turns the control's notifications into the model's events.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class ControlView {
  public:
    ControlView() = default;
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    HWND Hwnd() const { return hwnd_; }
    // The control ids this wrapper answers for (one for most, one per button of a toolbar).
    virtual std::vector<int> Ids() const = 0;
    // Extra windows whose notifications belong to this wrapper (a list view's header).
    virtual std::vector<HWND> Windows() const { return {hwnd_}; }

    virtual void Render() = 0;
    // WM_COMMAND from one of its ids; true when handled.
    virtual bool OnCommand(int /*id*/, UINT /*code*/) { return false; }
    // WM_NOTIFY from one of its windows; *result is the reply when handled.
    virtual bool OnNotify(NMHDR* /*header*/, LRESULT* /*result*/) { return false; }
    // WM_DRAWITEM for its id (an owner-drawn control); true when it has drawn.
    virtual bool OnDrawItem(DRAWITEMSTRUCT* /*item*/) { return false; }
    // The hint shown for the control (or for one toolbar button by id), UTF-8; "" for none.
    virtual std::string HintFor(UINT_PTR /*idOrWindow*/) const { return {}; }

    void Forget() { hwnd_ = nullptr; }

  protected:
    HWND hwnd_ = nullptr;
};

// Geometry of a child control in the client area, in 96-DPI units.
struct ControlRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The rectangle in client pixels at the system's DPI.
ControlRect OnScreen(const ControlRect& units);
// Moves a child control to a rectangle in 96-DPI units.
void MoveChild(HWND child, const ControlRect& units);

// Runs a model event for a control's notification as the user's action of its window (an error
// ends in the default error box, and every window shows the outcome).
void FireEvent(HWND control, const std::function<void()>& event);

// Creates a child control at a rectangle in 96-DPI units; the wrappers' constructors call it.
HWND CreateChild(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                 DWORD exStyle, const ControlRect& rect, int id, HFONT font);
