// Field values of every type, read and written in a record of a loaded database.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tablestore/tdb_database.h"
#include "tablestore/tdb_error.h"
#include "tablestore/tdb_number_text.h"
#include "tests/unit/tablestore/sample_databases.h"

namespace {

using tdbfixture::FieldDef;
using tdbfixture::FieldValue;
using tdbfixture::FloatBits;

// Builds a one-table, one-field database in memory and selects record 0; table and field point
// into db, so they stay valid only while this object lives.
struct OneFieldDb {
    OneFieldDb(const FieldDef& def, const FieldValue& value, uint32_t recordSize = 16)
        : db("vals.tdb", samples::Bytes(samples::OneField(def, value, recordSize))) {
        table = db.TableByIndex(0);
        table->SetCurrentRecord(0);
        field = table->FieldByIndex(0);
    }
    // Returns the raw bytes of record 0, as the field's setters left them.
    std::vector<uint8_t> Record() { return table->ReadRecord(0); }
    TtdbDatabase db;
    TtdbTable* table;
    TtdbField* field;
};

// Returns the TdbError message, or an empty string when f does not throw; other exceptions pass
// through.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const TdbError& e) {
        return e.what();
    }
    return "";
}

struct GetCase {
    FieldDef field;
    FieldValue stored;
    int64_t integer;
    std::string text;
    std::string binary;
};

TEST(FieldValues, ReadsEveryTypeAsIntegerTextAndHex) {
    // Each FieldDef gives a name, a type (0 text, 1 binary, 2 signed, 3 unsigned, 4 float), a
    // first bit and a bit count. Integer-typed dumps here show bits/8 + 1 bytes of the value read:
    // 16 bits give three pairs, 4 bits one. Binary and text fields dump their own bytes. Texts
    // read as integers by their leading number.
    const GetCase cases[] = {
        {{"U16", 3, 0, 16}, int64_t(0x1234), 4660, "4660", "34 12 00"},
        {{"S12", 2, 4, 12}, int64_t(0xFFF), -1, "-1", "FF FF"},
        {{"S4", 2, 0, 4}, int64_t(8), -8, "-8", "F8"},
        {{"U4", 3, 0, 4}, int64_t(8), 8, "8", "08"},
        {{"FLT", 4, 0, 32}, FloatBits(1.5f), 0x3FC00000, "1.5", "00 00 C0 3F 00"},
        {{"TXT", 0, 0, 24}, std::string("AB"), 0, "AB", "41 42 00"},
        {{"TXT", 0, 0, 32}, std::string("12AB"), 12, "12AB", "31 32 41 42"},
        {{"TXT", 0, 0, 24}, std::string("$1F"), 31, "$1F", "24 31 46"},
        {{"TXT", 0, 3, 12}, std::string("QR"), 0, "QR", "51 52"},   // 12 bits span 2 bytes
        {{"TXT", 0, 0, 16}, std::string("-7"), -7, "-7", "2D 37"},  // no NUL in the field
        {{"BIN", 1, 8, 16}, int64_t(0x4241), 0x4241, "AB", "41 42"},
        {{"BIN", 1, 8, 32}, std::string("A"), 0x41, "A", "41 00 00 00"},
        {{"ODD", 9, 0, 8}, int64_t(0xFE), 254, "254", "FE 00"},  // unknown type: unsigned
        {{"U56", 3, 0, 56},
         int64_t(0xFFFFFFFFFFFFFF),
         0xFFFFFFFFFFFFFF,
         "72057594037927935",
         "FF FF FF FF FF FF FF 00"},
        {{"ZERO", 3, 5, 0}, int64_t(0), 0, "0", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.name + " type " + std::to_string(c.field.type));
        OneFieldDb db(c.field, c.stored);
        EXPECT_EQ(db.field->GetAsInteger(), c.integer);
        EXPECT_EQ(db.field->GetAsString(), c.text);
        EXPECT_EQ(db.field->GetAsBinary(), c.binary);
    }
}

TEST(FieldValues, FloatsNeedThirtyTwoBits) {
    // Fields of 32 bits give floats. A float field gives its value, an integer field its number
    // converted, and a text field the decimal it holds, or 0 when that does not parse.
    OneFieldDb flt({"FLT", 4, 0, 32}, FloatBits(1.5f));
    EXPECT_EQ(flt.field->GetAsFloat(), 1.5f);
    OneFieldDb u32({"U32", 3, 0, 32}, int64_t(7));
    EXPECT_EQ(u32.field->GetAsFloat(), 7.0f);
    OneFieldDb s32({"S32", 2, 0, 32}, int64_t(0xFFFFFFFE));
    EXPECT_EQ(s32.field->GetAsFloat(), -2.0f);
    OneFieldDb txt({"TXT", 0, 0, 32}, std::string("2.25"));
    EXPECT_EQ(txt.field->GetAsFloat(), 2.25f);
    OneFieldDb word({"TXT", 0, 0, 32}, std::string("2x"));
    EXPECT_EQ(word.field->GetAsFloat(), 0.0f);

    OneFieldDb u16({"U16", 3, 0, 16}, int64_t(1));
    // A 16-bit field has no float reading whether it is an integer or a float field; for the float
    // field even the text reading fails.
    EXPECT_EQ(ErrorOf([&] { u16.field->GetAsFloat(); }), "Invalid floating point format.");
    OneFieldDb f16({"F16", 4, 0, 16}, int64_t(1));
    EXPECT_EQ(ErrorOf([&] { f16.field->GetAsString(); }), "Invalid floating point format.");
}

TEST(FieldValues, WideFieldsFailWithTheirByteCount) {
    // Non-text values are limited to 56 bits; 64 bits is 8 bytes, the number in the message.
    OneFieldDb wide({"U64", 3, 0, 64}, int64_t(1));
    const std::string error = "Buffer size is larger than 56 bits: 8";
    EXPECT_EQ(ErrorOf([&] { wide.field->GetAsInteger(); }), error);
    EXPECT_EQ(ErrorOf([&] { wide.field->GetAsBinary(); }), error);
    EXPECT_EQ(ErrorOf([&] { wide.field->SetAsInteger(5); }), error);
    EXPECT_EQ(wide.Record()[0], 1);  // the failed write changed nothing
    OneFieldDb text({"TXT", 0, 0, 120}, std::string("a long text!!!"));
    EXPECT_EQ(text.field->GetAsString(), "a long text!!!");  // texts have no such limit
}

TEST(FieldValues, FieldsOutsideTheirRecordFailInsteadOfReadingOn) {
    // The file defines fields that reach past the 4-byte record.
    auto def = samples::OneField({"OK", 3, 0, 8}, int64_t(1), 4);
    def.tables[0].fields.push_back({"FAR", 3, 30, 8});
    def.tables[0].fields.push_back({"TXT", 0, 16, 24});
    TtdbDatabase db("x.tdb", samples::Bytes(def));
    TtdbTable* t = db.TableByIndex(0);
    t->SetCurrentRecord(0);
    EXPECT_THROW(t->FieldByIndex(1)->GetAsInteger(), TdbError);
    EXPECT_THROW(t->FieldByIndex(1)->SetAsInteger(1), TdbError);
    EXPECT_THROW(t->FieldByIndex(2)->GetAsString(), TdbError);
    EXPECT_THROW(t->FieldByIndex(2)->SetAsString("x"), TdbError);
    t->SetCurrentRecord(1);  // a slot the table does not have
    EXPECT_THROW(t->FieldByIndex(0)->GetAsInteger(), TdbError);
}

struct SetCase {
    FieldDef field;
    std::function<void(TtdbField&)> change;
    std::vector<uint8_t> recordBefore;  // first bytes; the rest zero
    std::vector<uint8_t> recordAfter;
};

TEST(FieldValues, SettersStoreWhatTheTypeHolds) {
    // Worked values: 300 in 8 bits is 300 − 256 = 44. -1 in S12 at bit 4 sets bits 4 to 15 and
    // keeps the low nibble A, giving FA FF. 1.0f's bits 0x3F800000 have zero low 16 bits. A text
    // setter on binary, or an integer or float setter on text, changes nothing. "ABCD" is cut to 3
    // bytes with no terminator, and "x" in 4 bytes zeroes the other 3.
    const SetCase cases[] = {
        {{"U8", 3, 0, 8}, [](TtdbField& f) { f.SetAsInteger(300); }, {0}, {44}},
        {{"U8", 3, 0, 8}, [](TtdbField& f) { f.SetAsInteger(-1); }, {0}, {0xFF}},
        {{"S12", 2, 4, 12}, [](TtdbField& f) { f.SetAsInteger(-1); }, {0x0A, 0}, {0xFA, 0xFF}},
        {{"U16", 3, 0, 16}, [](TtdbField& f) { f.SetAsFloat(1.0f); }, {9, 9}, {0, 0}},
        {{"F32", 4, 0, 32}, [](TtdbField& f) { f.SetAsFloat(1.5f); }, {}, {0, 0, 0xC0, 0x3F}},
        {{"BIN", 1, 0, 16}, [](TtdbField& f) { f.SetAsInteger(0x4241); }, {}, {0x41, 0x42}},
        {{"BIN", 1, 0, 16}, [](TtdbField& f) { f.SetAsString("zz"); }, {1, 2}, {1, 2}},
        {{"TXT", 0, 0, 24}, [](TtdbField& f) { f.SetAsInteger(5); }, {'A'}, {'A'}},
        {{"TXT", 0, 0, 24}, [](TtdbField& f) { f.SetAsFloat(5); }, {'A'}, {'A'}},
        {{"TXT", 0, 0, 24}, [](TtdbField& f) { f.SetAsString("ABCD"); }, {}, {'A', 'B', 'C'}},
        {{"TXT", 0, 0, 32},
         [](TtdbField& f) { f.SetAsString("x"); },
         {'a', 'b', 'c', 'd'},
         {'x', 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.name);
        OneFieldDb db(c.field, int64_t(0));
        // The whole 16-byte record is compared, so bytes outside the field must stay as written.
        std::vector<uint8_t> before(16, 0), after(16, 0);
        std::copy(c.recordBefore.begin(), c.recordBefore.end(), before.begin());
        std::copy(c.recordAfter.begin(), c.recordAfter.end(), after.begin());
        db.table->WriteRecord(0, before);
        c.change(*db.field);
        EXPECT_EQ(db.Record(), after);
    }
}

TEST(NumberText, IntegerPrefixes) {
    // Leading spaces and a sign are accepted, and '$', "0x" and 'X' select hex. The number ends at
    // the first other character, and text with no digits gives 0. 18446744073709551617 is 2^64 +
    // 1, so wrapping leaves 1.
    const std::pair<std::string, int64_t> cases[] = {
        {"12AB", 12},
        {"$1F", 31},
        {"0x1f", 31},
        {"X10", 16},
        {"  -42z", -42},
        {"+7", 7},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"$", 0},
        {"0", 0},
        {"007", 7},
        {"18446744073709551617", 1},  // past 64 bits: wraps, never overflows
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseIntegerPrefix(text), value) << text;
}

TEST(NumberText, DecimalsWithTheUsersSeparator) {
    // Only the given separator counts: with ',' the text "2.5" does not parse and gives 0.
    EXPECT_EQ(ParseDecimal("2,5", ','), 2.5f);
    EXPECT_EQ(ParseDecimal("2.5", ','), 0.0f);
    EXPECT_EQ(ParseDecimal(" -1e3 ", '.'), -1000.0f);
    EXPECT_EQ(ParseDecimal(".5", '.'), 0.5f);
    // An empty text, a bare separator, a dangling exponent, nan, inf, a second separator and a
    // value past float range all give 0.
    for (const char* bad : {"", ".", "1e", "nan", "inf", "1.2.3", "1e99999"}) {
        EXPECT_EQ(ParseDecimal(bad, '.'), 0.0f) << bad;
    }
    // Formats with three significant digits and the given separator, matching printf's %.3g with
    // ',' swapped in: 1234 becomes 1,23e+03, and 999.5 rounds to 1e+03.
    const std::pair<float, std::string> formats[] = {
        {1.5f, "1,5"},         {0.1f, "0,1"}, {100.0f, "100"},
        {1234.0f, "1,23e+03"}, {-2.0f, "-2"}, {1e-5f, "1e-05"},
        {0.0001f, "0,0001"},   {0.0f, "0"},   {999.5f, "1e+03"},
    };
    for (const auto& [value, text] : formats)
        EXPECT_EQ(FormatGeneral3(value, ','), text);
}

}  // namespace
