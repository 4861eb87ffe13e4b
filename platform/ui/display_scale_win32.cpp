/*
 * Reads the system's DPI once and sizes top-level windows for it. FrameAt measures the frame that
 * a style adds at a DPI, and the Frame functions add that frame to a client area scaled from
 * 96-DPI units. FrameForOuter first takes away the frame the style has at 96 DPI, so an outer size
 * from the layout keeps its client area at any DPI.
 */
#include "platform/ui/display_scale_win32.h"

namespace {

int ReadSystemDpi() {
    HDC screen = GetDC(nullptr);
    // Without a screen DC, the layout's DPI stands in.
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kLayoutDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi;
}

using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// The frame around a client area at a DPI; without the call for another DPI (older Windows)
// the frame at the system's DPI stands for every DPI.
RECT FrameAt(int dpi, DWORD style, DWORD exStyle) {
    static const auto adjust = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, 0, 0};
    // At the system's DPI the plain call is enough; it is also used when the per-DPI call is
    // absent or fails.
    if (dpi == SystemScale().Dpi() || !adjust ||
        !adjust(&frame, style, FALSE, exStyle, UINT(dpi))) {
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    return frame;
}

SIZE Around(const RECT& frame, int width, int height) {
    return {width + (frame.right - frame.left), height + (frame.bottom - frame.top)};
}

}  // namespace

const DisplayScale& SystemScale() {
    static const DisplayScale scale(ReadSystemDpi());
    return scale;
}

SIZE FrameForClient(int widthUnits, int heightUnits, DWORD style, DWORD exStyle) {
    const DisplayScale& scale = SystemScale();
    return Around(FrameAt(scale.Dpi(), style, exStyle), scale.ToScreen(widthUnits),
                  scale.ToScreen(heightUnits));
}

SIZE FrameForOuter(int widthUnits, int heightUnits, DWORD style, DWORD exStyle) {
    const DisplayScale& scale = SystemScale();
    // At 96 DPI the outer size is already right, so no frame is measured.
    if (scale.Dpi() == kLayoutDpi) return {widthUnits, heightUnits};
    const RECT layoutFrame = FrameAt(kLayoutDpi, style, exStyle);
    return FrameForClient(widthUnits - (layoutFrame.right - layoutFrame.left),
                          heightUnits - (layoutFrame.bottom - layoutFrame.top), style, exStyle);
}
