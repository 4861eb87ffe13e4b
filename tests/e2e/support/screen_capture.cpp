/*
 * Screen-capture helpers for end-to-end tests. GrabScreen copies a screen rectangle into a 24-bit
 * bottom-up image held in a Grab. CaptureToBmp writes that image out as a .bmp file, and
 * TextMargin scans it for dark pixels to measure how far text sits from a control's sides. Both
 * take their rectangle from GetWindowRect and read whatever is on screen there.
 */
#include "tests/e2e/support/screen_capture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A rectangle of the screen as 24-bit rows, bottom row first, each padded to 4 bytes.
struct Grab {
    int width = 0, height = 0;
    DWORD stride = 0;
    BITMAPINFOHEADER header{};
    std::vector<BYTE> bits;

    // The pixel at (x, y), counted from the top left: its blue, green and red.
    const BYTE* At(int x, int y) const {
        // Rows are stored bottom row first, so y is flipped: with height 10, y 0 reads the last
        // row in memory.
        return bits.data() + DWORD(height - 1 - y) * stride + DWORD(x) * 3;
    }
};

bool GrabScreen(const RECT& r, Grab& grab) {
    grab.width = r.right - r.left;
    grab.height = r.bottom - r.top;
    if (grab.width <= 0 || grab.height <= 0) return false;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = grab.width;
    bi.bmiHeader.biHeight = grab.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, grab.width, grab.height, screen, r.left, r.top, SRCCOPY);
    // The BitBlt must finish before the section's memory is copied below.
    GdiFlush();
    // Each row rounds up to a multiple of 4 bytes: width 5 gives 15 bytes, padded to 16.
    grab.stride = DWORD((grab.width * 3 + 3) & ~3);
    grab.header = bi.bmiHeader;
    const BYTE* first = static_cast<const BYTE*>(bits);
    grab.bits.assign(first, first + grab.stride * DWORD(grab.height));
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return true;
}

}  // namespace

bool CaptureToBmp(const std::wstring& path, HWND window) {
    // With no window, the whole primary screen is captured.
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (window) GetWindowRect(window, &r);
    Grab grab;
    if (!GrabScreen(r, grab)) return false;
    const DWORD imageSize = DWORD(grab.bits.size());
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    // The pixel data follows the two headers directly, with no colour table, because 24-bit images
    // use none.
    fh.bfOffBits = sizeof fh + sizeof grab.header;
    fh.bfSize = fh.bfOffBits + imageSize;
    bool ok = false;
    if (FILE* f = _wfopen(path.c_str(), L"wb")) {
        ok = fwrite(&fh, sizeof fh, 1, f) == 1 &&
             fwrite(&grab.header, sizeof grab.header, 1, f) == 1 &&
             fwrite(grab.bits.data(), imageSize, 1, f) == 1;
        // A failing close also makes the result false.
        ok = fclose(f) == 0 && ok;
    }
    return ok;
}

int TextMargin(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    Grab grab;
    if (!GrabScreen(r, grab)) return -1;
    // The frame's outer lines are left out: its dark shadow is as dark as the text.
    constexpr int kFrame = 2;
    int left = grab.width, right = -1;
    for (int y = kFrame; y < grab.height - kFrame; ++y) {
        for (int x = kFrame; x < grab.width - kFrame; ++x) {
            const BYTE* p = grab.At(x, y);
            // A pixel counts as text when its channel sum is below 288. For example, (90,90,90)
            // sums to 270 and counts.
            if (p[0] + p[1] + p[2] < 3 * 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (right < 0) return -1;
    // This is the smaller side gap, measured from the outer edge. With width 100 and dark pixels
    // from x 12 to 80, the result is min(12, 19) = 12.
    return std::min(left, grab.width - 1 - right);
}
