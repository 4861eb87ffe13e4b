#pragma once
// Conversions between byte strings, hexadecimal text, numbers and clock text. Pure functions:
// none of them throws; unreadable input gives the empty text or 0.
//
// A byte string is a std::string used as a counted run of bytes (zero bytes included).

#include <cstdint>
#include <string>

// Pairs of hex digits to bytes; an odd text gets a leading "0"; any non-hex pair gives "".
std::string HexToBytes(const std::string& hex);
// Two upper-case hex digits per byte.
std::string BytesToHex(const std::string& bytes);
// The pairs in reverse order (odd text gets a leading "0"); characters are not checked.
std::string ReverseHexBytes(const std::string& hex);
std::string BytesToHexBE(const std::string& bytes);
// The bytes as a little-endian number (see HexToInt for its range).
int32_t BytesToIntLE(const std::string& bytes);
// Hex digits (either case) as a value up to 0xFFFFFFFF taken as signed 32-bit; "" and any
// other text, or a larger value, give 0.
int32_t HexToInt(const std::string& hex);
// n seconds as minutes ":" seconds, each part of one character padded to two ("-1:-15").
std::string SecondsToMinSec(int32_t seconds);
