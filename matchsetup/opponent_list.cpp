/*
 * Turns the text of the opponent file into entries. ParseOpponentList cuts the text into lines and
 * has SplitFieldsUpper take at most the last three non-empty comma fields of each line. TrimBlanks
 * strips the address and the team, and Cut bounds each value to OpponentEntry::kCapacity.
 * ReadOpponentList adds only the reading of the file under the size limit.
 */
#include "matchsetup/opponent_list.h"

#include "platform/os/filesystem.h"
#include "platform/os/text_codec.h"

namespace {

// Runs after TrimBlanks, so outer blanks do not count toward the kCapacity bytes kept.
std::string Cut(std::string text) {
    if (text.size() > OpponentEntry::kCapacity) text.resize(OpponentEntry::kCapacity);
    return text;
}

}  // namespace

std::vector<std::string> SplitFieldsUpper(std::string_view text, std::string_view delimiters,
                                          std::size_t maxFields) {
    std::vector<std::string> fields;
    std::size_t end = text.size();  // the working copy is text[0, end)
    // Walks from the end of the text. For "a,,b ,c" with a comma as delimiter, the fields come out
    // "C", "B " and "A". The empty field between the two commas has start equal to end and is
    // skipped.
    while (fields.size() < maxFields) {
        const std::size_t found =
            end == 0 ? std::string_view::npos : text.substr(0, end).find_last_of(delimiters);
        const std::size_t start = found == std::string_view::npos ? 0 : found + 1;
        if (start < end) {
            fields.push_back(UpperAscii(std::string(text.substr(start, end - start))));
        }
        if (found == std::string_view::npos) break;
        end = found;
    }
    return fields;
}

std::string TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The unsigned cast keeps bytes from 0x80 up as text; only bytes up to the space are blanks.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return std::string(text.substr(begin, end - begin));
}

TOpponentList ParseOpponentList(std::string_view fileText) {
    TOpponentList list;
    std::size_t start = 0;
    while (start < fileText.size()) {
        std::size_t end = fileText.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = fileText.size();
        const std::vector<std::string> fields =
            SplitFieldsUpper(fileText.substr(start, end - start), ",", 3);
        if (fields.size() == 3) {
            // The fields come from the last: team, address, nick.
            list.push_back(
                {Cut(fields[2]), Cut(TrimBlanks(fields[1])), Cut(TrimBlanks(fields[0]))});
        }
        // A CR directly followed by LF is one line end, while a lone CR or LF ends a line by
        // itself. An empty line gives no fields and so no entry.
        start = end + 1;
        if (end < fileText.size() && fileText[end] == '\r' && start < fileText.size() &&
            fileText[start] == '\n') {
            ++start;
        }
    }
    return list;
}

TOpponentList ReadOpponentList(const std::string& path) {
    const auto text = ReadWholeFile(path, kMaxOpponentFileBytes);
    if (!text) return {};
    return ParseOpponentList(*text);
}
