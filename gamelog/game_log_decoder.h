#pragma once
// Takes a game log's bytes apart: header, body and the nine sections, without reading the
// table sections' text (see game_log_reader.h for the whole read).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "gamelog/game_log_format.h"

enum class LogDecodeOutcome {
    Decoded,
    TooShort,    // shorter than header and body (2,782 bytes)
    OddLength,   // the part after the header is not a whole number of words
    TooLong,     // longer than kMaxLogFileBytes
    BadDate,     // a date that is not finite or outside the bounds
};

struct DecodedGameLog {
    TLogHeader Header;
    // As they read back: each one byte shorter than written (empty for 0 or 1 bytes).
    std::array<std::string, kLogSectionCount> Sections;
    // The file ends before the nine sections its size fields announce: sections past its end
    // read as empty (or cut), so the log was not read whole.
    bool CutShort = false;
};

// The version tag, the file's first four bytes; nullopt for a file shorter than that.
std::optional<std::int32_t> LogVersionTagOf(std::string_view file);

// Decodes any bytes. Section sizes are not trusted: a negative size counts as 0, an odd one
// moves the following sections' starts by its own amount (a word belongs to the last section
// whose start lies at or before it), and a start past the end gives an empty section. The
// last section runs to the end of the file; a file shorter than all nine sizes announce is
// marked CutShort. On any outcome but Decoded, out is left as passed.
LogDecodeOutcome DecodeGameLog(std::string_view file, DecodedGameLog& out);
