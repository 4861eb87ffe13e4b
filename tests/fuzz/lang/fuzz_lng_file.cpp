// Language files are read from the program folder, where anyone may drop one: any bytes must
// parse without a crash, and every text read must come from those bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/lang/lng_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LngFile file = LngFile::Parse(text);
    for (const char* section : {"TForm1", "TForm4", "tform4", ""}) {
        if (const LngSection* texts = file.Section(section)) {
            for (const auto& [key, value] : *texts) {
                if (key.size() > size || value.size() > size) __builtin_trap();
            }
        }
    }
    return 0;
}
