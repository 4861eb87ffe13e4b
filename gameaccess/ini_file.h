#pragma once
// One key of a Windows ini file per call, the same on Windows and Linux: each call reads the
// file afresh and each write puts the whole file back, so a value written is seen by the next
// read. Section and key names compare without regard to letter case; values are 8-bit texts.
//
// Reads never throw (missing file, section or key: "" or 0). A write that cannot be done throws
// ProgramError("Unable to write to <file>") and leaves the file as it was.

#include <cstdint>
#include <string>

std::string IniReadString(const std::string& fileName, const std::string& section,
                          const std::string& key);
// Decimal, or hexadecimal behind "$" or "0x"; anything else, or a value outside 32 bits, is 0.
int32_t IniReadInteger(const std::string& fileName, const std::string& section,
                       const std::string& key);
void IniWriteString(const std::string& fileName, const std::string& section,
                    const std::string& key, const std::string& value);
void IniWriteInteger(const std::string& fileName, const std::string& section,
                     const std::string& key, int32_t value);

// The whole-number rule of IniReadInteger, on a text.
int32_t IniTextToInteger(const std::string& text);
