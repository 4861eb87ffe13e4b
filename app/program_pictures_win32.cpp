/*
 * Each accessor builds its Windows object in a function-local static on the first call and returns
 * that same handle afterwards. Each image list draws all pictures::kCount pictures with
 * DrawPicture.
 */
#include "app/program_pictures_win32.h"

#include "app/toolbar_pictures.h"
#include "platform/ui/display_scale_win32.h"
#include "platform/ui/pictures_win32.h"

HIMAGELIST ToolbarPictures() {
    // The size is converted from 96-DPI units with the scale in effect at the first call. A later
    // change of the system scale does not rebuild the list.
    static HIMAGELIST list = MakeImageList(DrawPicture, pictures::kCount,
                                           SystemScale().ToScreen(kToolPictureSize), false);
    return list;
}

HIMAGELIST DisabledToolbarPictures() {
    static HIMAGELIST list = MakeImageList(DrawPicture, pictures::kCount,
                                           SystemScale().ToScreen(kToolPictureSize), true);
    return list;
}

HIMAGELIST ButtonPictures() {
    static HIMAGELIST list =
        MakeImageList(DrawPicture, pictures::kCount, SystemScale().ToScreen(24), false);
    return list;
}

HICON ProgramIcon() {
    // Loads icon resource 1 of the executable at the system's default icon size. The cast is
    // needed because LoadImageW returns a generic HANDLE.
    static HICON icon = static_cast<HICON>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    return icon;
}
