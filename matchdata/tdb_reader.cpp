#include "matchdata/tdb_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/os/filesystem.h"

namespace {

// Room beyond the file's size for a number's text (20 characters at most) and the NUL.
constexpr std::size_t kNumberRoom = 64;

}  // namespace

TdbReader::TdbReader(const GameLibraries& libraries, const std::string& path)
    : libraries_(libraries) {
    const std::uint64_t before = FileSizeOf(path).value_or(0);
    handle_ = libraries_.TDBOpen(path.c_str());
    if (handle_ < 0) return;
    // The library read the file at the open; taking the larger of the sizes around it keeps
    // the bound when the copy changes meanwhile.
    const std::uint64_t after = FileSizeOf(path).value_or(0);
    bufferSize_ = std::size_t(std::max(before, after)) + kNumberRoom;
    buffer_.reset(new char[bufferSize_]);
}

TdbReader::~TdbReader() {
    Close();
}

void TdbReader::Close() {
    if (handle_ < 0) return;
    libraries_.TDBClose(handle_);
    handle_ = -1;
}

std::map<std::string, std::int32_t> TdbReader::RecordCounts(
    const std::vector<std::string>& tables) {
    std::map<std::string, std::int32_t> counts;
    for (const std::string& t : tables)
        counts[t] = 0;
    const std::int32_t tableCount = libraries_.TDBDatabaseGetTableCount(handle_);
    for (std::int32_t i = 0; i < tableCount; ++i) {
        char name[8] = {};
        TDBTableProperties properties{};
        properties.Name = name;
        libraries_.TDBTableGetProperties(handle_, i, &properties);
        const auto wanted = counts.find(std::string(name, strnlen(name, 4)));
        if (wanted != counts.end()) wanted->second = properties.RecordCount;
    }
    return counts;
}

std::int32_t TdbReader::Integer(const char* table, const char* field, std::int32_t record) {
    return libraries_.TDBFieldGetValueAsInteger(handle_, table, field, record);
}

std::string TdbReader::Text(const char* table, const char* field, std::int32_t record,
                            std::size_t capacity, Start start) {
    if (!buffer_) return start == Start::Blanks ? std::string(capacity, ' ') : std::string();
    // Only the start the text is read from is reset; the library writes a NUL after its text.
    const std::size_t initial = start == Start::Blanks ? std::min(capacity, bufferSize_ - 1) : 0;
    std::memset(buffer_.get(), ' ', initial);
    buffer_[initial] = '\0';
    char* text = buffer_.get();
    libraries_.TDBFieldGetValueAsString(handle_, table, field, record, &text);
    return std::string(buffer_.get(), strnlen(buffer_.get(), std::min(capacity, bufferSize_)));
}
