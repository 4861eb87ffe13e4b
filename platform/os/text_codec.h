#pragma once
// Conversion between the program's 8-bit texts (the Windows ANSI code page: names from game
// memory, grid cells, file names) and UTF-8, the form in which texts reach the user interface.

#include <string>

class TextCodec {
public:
    virtual ~TextCodec() = default;
    virtual std::string AnsiToUtf8(const std::string& ansi) = 0;
    // Characters the code page cannot hold become '?'.
    virtual std::string Utf8ToAnsi(const std::string& utf8) = 0;
};

// Windows-1252, the code page of the systems the program is tested on; the native default.
class Cp1252Codec : public TextCodec {
public:
    std::string AnsiToUtf8(const std::string& ansi) override;
    std::string Utf8ToAnsi(const std::string& utf8) override;
};

std::string AnsiToUtf8(const std::string& ansi);
std::string Utf8ToAnsi(const std::string& utf8);

// Letters A to Z become a to z (or the other way round); every other byte stays, so texts of
// the code page compare the same on every machine.
std::string LowerAscii(std::string text);
std::string UpperAscii(std::string text);
