#pragma once
// The library's own few uses of the operating system. Paths are 8-bit texts in the ANSI code
// page, as callers pass them. None of these functions throws.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdbos {

// An existing file (not a folder).
bool FileExists(const std::string& path);

// The whole file, opened for reading only while others may go on reading and writing it;
// nullopt when it cannot be read or holds more than maxBytes.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, size_t maxBytes);

// Writes the bytes to a temporary file beside path and puts it in place of path only when every
// byte was written: a failure leaves the old file (or no file) as it was.
bool ReplaceFileWith(const std::string& path, const std::vector<uint8_t>& bytes);

// The decimal separator of the user's number format.
char DecimalSeparator();

}  // namespace tdbos
