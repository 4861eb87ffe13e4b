#include "gameaccess/file_routines.h"

#include "platform/os/filesystem.h"

bool SaveStringToFile(const std::string& fileName, const std::string& bytes) {
    return WriteWholeFile(fileName, bytes);
}

std::string ReplaceAll(const std::string& text, const std::string& searched,
                       const std::string& replacement) {
    if (searched.empty() || replacement.find(searched) != std::string::npos) return text;
    std::string result = text;
    // Restarting from the beginning after each replacement can only find an occurrence that
    // reaches into the replacement, so resuming len - 1 characters before it gives the same
    // result without rescanning the untouched start every time.
    size_t from = 0;
    for (;;) {
        const size_t at = result.find(searched, from);
        if (at == std::string::npos) break;
        result.replace(at, searched.size(), replacement);
        from = at >= searched.size() - 1 ? at - (searched.size() - 1) : 0;
    }
    return result;
}
