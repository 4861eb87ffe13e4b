#pragma once
// One field definition of a table and its value in the table's current record.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tablestore/tdb_name.h"

class TtdbTable;

// Field types; any other code is read and written as an unsigned integer.
enum TdbFieldType : uint16_t {
    kFieldText = 0,
    kFieldBinary = 1,
    kFieldSigned = 2,
    kFieldUnsigned = 3,
    kFieldFloat = 4,
};

class TtdbField {
  public:
    // definition: the 16 bytes of the field definition (type, bit offset, name, bit count).
    TtdbField(TtdbTable& table, const uint8_t* definition);

    uint16_t FieldType() const { return fieldType_; }
    uint32_t BitCount() const { return bitCount_; }
    uint32_t BitOffset() const { return bitOffset_; }
    const TdbName& Name() const { return name_; }
    TtdbTable& Table() const { return table_; }

    // Values in the table's current record. Failures (TdbError): "Buffer size is larger than 56
    // bits: %d" for a packed value wider than 56 bits, "Invalid floating point format." for a
    // float of another width than 32 bits, and a field or record that lies outside the data.
    int64_t GetAsInteger() const;
    float GetAsFloat() const;
    std::string GetAsString() const;
    std::string GetAsBinary() const;
    void SetAsInteger(int64_t value);
    void SetAsFloat(float value);
    void SetAsString(std::string_view text);

  private:
    // The whole bytes a text or binary field spans in the current record.
    std::span<uint8_t> ByteSpan() const;
    std::string_view Text() const;
    int64_t ReadPacked() const;

    uint16_t fieldType_;
    uint32_t bitCount_;
    uint32_t bitOffset_;
    TdbName name_;
    TtdbTable& table_;
};
