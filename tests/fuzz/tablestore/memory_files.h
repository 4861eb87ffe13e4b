#pragma once
// The library's files kept in memory for the fuzz target, in place of the system's: the same
// contract as tdb_os.h (a file is replaced whole or not at all), without a disk or a flush.

#include <cstdint>
#include <string>
#include <vector>

namespace memoryfiles {

// Puts the bytes in place of the file at path.
void Put(const std::string& path, std::vector<uint8_t> bytes);

}  // namespace memoryfiles
