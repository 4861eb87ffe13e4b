#include "tests/fuzz/tablestore/memory_files.h"

#include <map>

#include "tablestore/tdb_os.h"

namespace {

std::map<std::string, std::vector<uint8_t>>& Files() {
    static std::map<std::string, std::vector<uint8_t>> files;
    return files;
}

}  // namespace

namespace memoryfiles {

// A file keeps its storage from one content to the next: a saved file of tens of megabytes
// does not take fresh memory every time.
void Put(const std::string& path, const uint8_t* data, size_t size) {
    Files()[path].assign(data, data + size);
}

}  // namespace memoryfiles

namespace tdbos {

bool FileExists(const std::string& path) {
    return Files().contains(path);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, size_t maxBytes) {
    const auto file = Files().find(path);
    if (file == Files().end() || file->second.size() > maxBytes) return std::nullopt;
    return file->second;
}

bool ReplaceFileWith(const std::string& path, const std::vector<uint8_t>& bytes) {
    memoryfiles::Put(path, bytes.data(), bytes.size());
    return true;
}

// The fuzzer never sets a locale: the C locale's separator.
char DecimalSeparator() {
    return '.';
}

}  // namespace tdbos
