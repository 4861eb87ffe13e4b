#pragma once
// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).

#include <string>

std::string Base64Encode(const std::string& bytes);
// Decodes groups of four characters and ignores a last group of fewer; never rejects input:
// an unknown character counts 64 and an "=" shortens only its own group.
std::string Base64Decode(const std::string& text);
