#pragma once
// The library's files kept in memory for the fuzz target, in place of the system's: the same
// contract as tdb_os.h (a file is replaced whole or not at all), without a disk or a flush.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace memoryfiles {

// Puts the size bytes at data in place of the file at path.
void Put(const std::string& path, const uint8_t* data, size_t size);

}  // namespace memoryfiles
