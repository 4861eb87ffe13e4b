#include "platform/ui/fonts_win32.h"

#include <map>

#include "platform/ui/display_scale_win32.h"

namespace {

bool FontInstalled(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM seen) -> int {
            *reinterpret_cast<bool*>(seen) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

// MS Sans Serif is a bitmap font of one code page; its TrueType twin, Microsoft Sans Serif,
// holds Cyrillic on every Windows. Where it is missing (Wine), Tahoma looks closest.
const wchar_t* Face() {
    static const wchar_t* face =
        FontInstalled(L"Microsoft Sans Serif") ? L"Microsoft Sans Serif" : L"Tahoma";
    return face;
}

}  // namespace

HFONT UiFont(int pixels) {
    static std::map<int, HFONT> made;
    HFONT& font = made[pixels];
    if (!font) {
        font = CreateFontW(-SystemScale().ToScreen(pixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, Face());
    }
    return font;
}
