/*
 * Builds an image list of count square pictures. Each picture is asked of source at the given size
 * and turned into a premultiplied 32-bit bitmap; the image list copies it, so each bitmap is
 * deleted after it is added.
 */
#include "platform/ui/pictures_win32.h"

namespace {

// A top-down 32-bit bitmap with premultiplied alpha, as image lists take it.
HBITMAP MakeBitmap(const RasterImage& image, bool disabled) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.Width();
    // A negative height makes the rows run top-down, matching the pixel order.
    info.bmiHeader.biHeight = -image.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    auto* out = static_cast<uint8_t*>(bits);
    for (const Rgba& p : image.Pixels()) {
        Rgba c = p;
        if (disabled) {
            // A disabled picture is greyed with weights 30/59/11 and its alpha cut to 45%: r 200,
            // g 100, b 0 gives grey 119, and alpha 255 gives 114.
            const auto grey = uint8_t((c.r * 30 + c.g * 59 + c.b * 11) / 100);
            c = Rgba{grey, grey, grey, uint8_t(c.a * 45 / 100)};
        }
        *out++ = uint8_t(c.b * c.a / 255);
        *out++ = uint8_t(c.g * c.a / 255);
        *out++ = uint8_t(c.r * c.a / 255);
        *out++ = c.a;
    }
    return bitmap;
}

}  // namespace

HIMAGELIST MakeImageList(const PictureSource& source, int count, int size, bool disabled) {
    HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR32, count, 0);
    for (int i = 0; i < count; ++i) {
        HBITMAP bitmap = MakeBitmap(source(i, size), disabled);
        ImageList_Add(list, bitmap, nullptr);
        DeleteObject(bitmap);
    }
    return list;
}
