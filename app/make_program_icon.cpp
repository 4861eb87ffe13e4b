// Writes resources/Puckwarden.ico from the program's own picture, for the executable's icon
// resource: the small and large sizes of 96 DPI and of the usual larger display scales (125 %,
// 150 %, 200 %), so that Windows finds each drawn at its size instead of stretching one. Run it
// again when the picture changes:
//   make_program_icon <path of Puckwarden.ico>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/toolbar_pictures.h"
#include "platform/os/filesystem.h"

namespace {

void Put16(std::string& out, uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// One icon image: a bottom-up 32-bit bitmap of twice the height (colour, then the mask).
std::string IconImage(const RasterImage& image) {
    const uint32_t size = uint32_t(image.Width());
    const uint32_t maskRow = ((size + 31) / 32) * 4;
    std::string out;
    Put32(out, 40);
    Put32(out, size);
    Put32(out, size * 2);
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    for (uint32_t y = size; y-- > 0;) {
        for (uint32_t x = 0; x < size; ++x) {
            const Rgba& p = image.Pixels()[y * size + x];
            out += char(p.b);
            out += char(p.g);
            out += char(p.r);
            out += char(p.a);
        }
    }
    out.append(size_t(maskRow) * size, '\0');  // the alpha channel decides; the mask shows all
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    constexpr int kSizes = 7;
    const int sizes[kSizes] = {16, 20, 24, 32, 40, 48, 64};
    std::string images[kSizes];
    for (int i = 0; i < kSizes; ++i)
        images[i] = IconImage(DrawPicture(pictures::kProgram, sizes[i]));
    std::string ico;
    Put16(ico, 0);
    Put16(ico, 1);  // an icon
    Put16(ico, kSizes);
    uint32_t offset = 6 + kSizes * 16;
    for (int i = 0; i < kSizes; ++i) {
        ico += char(sizes[i]);
        ico += char(sizes[i]);
        ico += char(0);  // no palette
        ico += char(0);
        Put16(ico, 1);
        Put16(ico, 32);
        Put32(ico, uint32_t(images[i].size()));
        Put32(ico, offset);
        offset += uint32_t(images[i].size());
    }
    for (const std::string& image : images)
        ico += image;
    if (!WriteWholeFile(argv[1], ico)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
