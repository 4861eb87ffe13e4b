#pragma once
// One open game database as the team and roster readings use it, through the six bound
// library functions. The library writes a value's text into the caller's buffer without being
// told its size (at most the field's width in bits minus one characters and a NUL), so the
// buffer here is sized by the file itself: a text field's characters lie inside its record,
// which lies inside the file the library read, and a number's text is at most 20 characters.
// Each text is then cut to the size its reader gives.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "matchdata/game_libraries.h"

class TdbReader {
  public:
    // Opens the database at path (TDBOpen); IsOpen() is false when the handle is negative.
    TdbReader(const GameLibraries& libraries, const std::string& path);
    ~TdbReader();  // closes the database if Close() has not
    TdbReader(const TdbReader&) = delete;
    TdbReader& operator=(const TdbReader&) = delete;

    bool IsOpen() const { return handle_ >= 0; }
    void Close();  // TDBClose; its result is not read

    // The record counts of the named tables, from one walk of the table list; a table that
    // the database lacks counts 0 records.
    std::map<std::string, std::int32_t> RecordCounts(const std::vector<std::string>& tables);

    // The field's value; 0 when the table, field or record does not exist.
    std::int32_t Integer(const char* table, const char* field, std::int32_t record);

    enum class Start { Empty, Blanks };
    // The field's text up to its first zero, cut to capacity characters. The buffer starts
    // empty or as capacity blanks; a read that writes nothing leaves that text.
    std::string Text(const char* table, const char* field, std::int32_t record,
                     std::size_t capacity, Start start = Start::Empty);

  private:
    const GameLibraries& libraries_;
    std::int32_t handle_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t bufferSize_ = 0;
};
