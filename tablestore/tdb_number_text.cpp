/*
 * Converts field texts to numbers and back. An integer prefix is read by hand. A whole decimal
 * text is checked and rewritten with '.' before std::from_chars parses it. Output uses a
 * three-digit general format with the separator swapped in.
 */
#include "tablestore/tdb_number_text.h"

#include <charconv>

namespace {

int DigitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    // A letter beyond the base, such as 'a' in base 10, counts as no digit.
    return d < base ? d : -1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int64_t ParseIntegerPrefix(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    // Example: " -$1F" and "-0x1F" both give -31.
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0) break;
        value = value * uint64_t(base) + uint64_t(d);
    }
    // The negation is done unsigned, so wrapping is defined.
    return int64_t(negative ? 0 - value : value);
}

float ParseDecimal(std::string_view text, char separator) {
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    std::string plain;  // the number with '.' as its separator, checked as it is copied
    size_t i = begin;
    if (i < end && (text[i] == '-' || text[i] == '+')) {
        // A '+' is dropped because from_chars does not accept one before the number.
        if (text[i] == '-') plain += '-';
        ++i;
    }
    size_t mantissaDigits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++mantissaDigits)
        plain += text[i];
    if (i < end && text[i] == separator) {
        plain += '.';
        for (++i; i < end && IsDigit(text[i]); ++i, ++mantissaDigits)
            plain += text[i];
    }
    // With '.' as separator, "5." and ".5" are numbers but "." is not: at least one digit is
    // needed on either side.
    if (mantissaDigits == 0) return 0.0f;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == '-' || text[i] == '+')) plain += text[i++];
        size_t exponentDigits = 0;
        for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits)
            plain += text[i];
        if (exponentDigits == 0) return 0.0f;
    }
    // Any character left over after the number makes the whole text no number.
    if (i != end) return 0.0f;
    float value = 0.0f;
    const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Out of range: from_chars leaves the value alone; the text is not a usable number.
    return r.ec == std::errc() ? value : 0.0f;
}

std::string FormatGeneral3(float value, char separator) {
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::general, 3);
    std::string text(buffer, r.ptr);
    for (char& c : text) {
        // to_chars always writes '.', whatever the locale, so the separator is swapped in
        // afterwards.
        if (c == '.') c = separator;
    }
    return text;
}
