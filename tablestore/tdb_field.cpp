/*
 * Reads and writes one field's value in the table's current record. Packed types go through
 * ReadBits and WriteBits. Text and binary fields are whole bytes taken from ByteSpan, and a text
 * ends at its first NUL. Number texts use the user's decimal separator. An integer write first
 * moves the record in the table's query index from the old value to the value that will read back,
 * and then stores the bits.
 */
#include "tablestore/tdb_field.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "tablestore/tdb_bits.h"
#include "tablestore/tdb_error.h"
#include "tablestore/tdb_number_text.h"
#include "tablestore/tdb_os.h"
#include "tablestore/tdb_table.h"

namespace {

bool IsTextual(uint16_t type) {
    return type == kFieldText || type == kFieldBinary;
}

}  // namespace

// Field definition: type (low 16 bits; the high ones are not ours), BitOffset, name, BitCount.
TtdbField::TtdbField(TtdbTable& table, const uint8_t* definition)
    : fieldType_(ReadLE16(definition)),
      bitCount_(ReadLE32(definition + 12)),
      bitOffset_(ReadLE32(definition + 4)),
      name_(TdbName::FromField(definition + 8)),
      table_(table) {}

// Texts occupy whole bytes from byte BitOffset div 8; the field must lie inside the record.
std::span<uint8_t> TtdbField::ByteSpan() const {
    const std::span<uint8_t> record = table_.CurrentRecordBytes();
    const uint64_t first = bitOffset_ / 8;
    // Counted in 64 bits so that a large offset or width cannot wrap before the bounds check.
    const uint64_t length = (uint64_t(bitCount_) + 7) / 8;
    if (first + length > record.size()) throw TdbError("Field lies outside its record");
    return record.subspan(size_t(first), size_t(length));
}

std::string_view TtdbField::Text() const {
    const std::span<uint8_t> bytes = ByteSpan();
    const char* p = reinterpret_cast<const char*>(bytes.data());
    // With no NUL in the span, the text is the whole span.
    return {p, size_t(std::find(bytes.begin(), bytes.end(), 0) - bytes.begin())};
}

int64_t TtdbField::ReadPacked() const {
    return ReadBits(table_.CurrentRecordBytes(), bitOffset_, bitCount_, fieldType_ == kFieldSigned);
}

int64_t TtdbField::GetAsInteger() const {
    if (fieldType_ == kFieldText) return ParseIntegerPrefix(Text());
    return ReadPacked();
}

float TtdbField::GetAsFloat() const {
    // Every type, text included, must be 32 bits wide to be read as a float.
    if (bitCount_ != 32) throw TdbError("Invalid floating point format.");
    if (fieldType_ == kFieldFloat) return std::bit_cast<float>(uint32_t(ReadPacked()));
    if (fieldType_ == kFieldText) return ParseDecimal(Text(), tdbos::DecimalSeparator());
    return float(GetAsInteger());
}

std::string TtdbField::GetAsString() const {
    if (IsTextual(fieldType_)) return std::string(Text());
    if (fieldType_ == kFieldFloat) return FormatGeneral3(GetAsFloat(), tdbos::DecimalSeparator());
    return std::to_string(GetAsInteger());
}

std::string TtdbField::GetAsBinary() const {
    std::string hex;
    const auto group = [&](uint8_t byte) {
        char buffer[4];
        std::snprintf(buffer, sizeof buffer, " %.2X", unsigned(byte));
        hex += buffer;
    };
    if (IsTextual(fieldType_)) {
        const std::string_view text = Text();
        for (char c : text)
            group(uint8_t(c));
        // Text bytes are padded with zero groups up to the field's whole bytes.
        for (size_t n = text.size(); n < bitCount_ / 8; ++n)
            hex += " 00";
    } else {
        const uint64_t value = uint64_t(GetAsInteger());
        // BitCount div 8 plus one groups, low byte first: a 16-bit field holding 0x1234 gives "34
        // 12 00".
        for (uint32_t k = 0; k <= bitCount_ / 8; ++k)
            group(k < 8 ? uint8_t(value >> (8 * k)) : 0);
    }
    const size_t first = hex.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : hex.substr(first);
}

void TtdbField::SetAsInteger(int64_t value) {
    if (fieldType_ == kFieldText) return;
    const int64_t oldValue = ReadPacked();  // also proves the field packable and in its record
    // The value as it will read back: cut to BitCount bits, sign-extended for a signed field.
    const uint64_t mask = bitCount_ == 0 ? 0 : (uint64_t(1) << bitCount_) - 1;
    uint64_t cut = uint64_t(value) & mask;
    // Example: a signed 4-bit field given 12 keeps 0xC, whose top bit is set, so it reads back as
    // -4.
    if (fieldType_ == kFieldSigned && bitCount_ > 0 && (cut >> (bitCount_ - 1)) & 1) cut |= ~mask;
    // The index moves only after ReadPacked has shown that the same bit range can be written.
    table_.MoveInQueryIndex(*this, oldValue, int64_t(cut));
    WriteBits(table_.CurrentRecordBytes(), bitOffset_, bitCount_, value);
}

void TtdbField::SetAsFloat(float value) {
    if (fieldType_ == kFieldText) return;
    // The float's bit pattern is stored as an integer, sign-extended through int32.
    SetAsInteger(int64_t(std::bit_cast<int32_t>(value)));
}

void TtdbField::SetAsString(std::string_view text) {
    if (fieldType_ != kFieldText) return;
    const std::span<uint8_t> bytes = ByteSpan();
    const size_t n = std::min(text.size(), bytes.size());
    std::memcpy(bytes.data(), text.data(), n);
    // A text as long as the span fills it with no NUL; a shorter text is followed by zeros.
    std::memset(bytes.data() + n, 0, bytes.size() - n);
}
