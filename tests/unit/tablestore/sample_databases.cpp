/*
 * Builds in-memory database descriptions for the tablestore tests: ThreeTables gives three tables
 * of different shapes in either file variant, and OneField gives a one-record table for checking a
 * single field. Tests hand these descriptions to the fixture writer or to OpenedDatabase. Bytes
 * renders one through Build, and ReadFile and WriteFile move whole files as raw bytes so a file
 * can be compared before and after a save.
 */
#include "tests/unit/tablestore/sample_databases.h"

#include <fstream>
#include <sstream>

namespace samples {

using namespace tdbfixture;

DatabaseDef ThreeTables(Variant variant) {
    DatabaseDef db;
    db.variant = variant;
    db.opaque4 = 0x11223344;
    db.opaque12 = 0x55667788;

    TableDef team;
    team.name = "TEAM";
    team.recordSize = 20;
    team.capacity = 4;
    team.flags = 0x0000000A;  // Flag1 and Flag3
    team.opaque = 0xCAFEF00D;
    team.opaqueTail = 0xBEEF;
    team.entryOpaque = 0x01020304;
    // Field positions are a bit offset and a width: NAME fills bits 0 to 63 and U8 ends at bit
    // 151, all inside the 160 bits of a 20-byte record.
    team.fields = {
        {"NAME", kText, 0, 64},
        {"INDX", kUnsigned, 64, 16},
        {"SGN4", kSigned, 80, 4},
        {"SG12", kSigned, 84, 12},
        {"FLT", kFloat, 96, 32},
        {"BIN", kBinary, 128, 16},
        {"U8", kUnsigned, 144, 8, 0x7777},
    };
    // The true on the second record marks it deleted. Fields a record leaves out are given no
    // value here.
    team.records = {
        {{{"NAME", std::string("Bruins")}, {"INDX", int64_t(5)}, {"FLT", FloatBits(1.5f)}}},
        {{{"NAME", std::string("Leafs")}, {"INDX", int64_t(6)}, {"U8", int64_t(200)}}, true},
        {{{"NAME", std::string("Habs")}, {"INDX", int64_t(5)}, {"SGN4", int64_t(-8)}}},
    };

    TableDef play;
    play.name = "PLAY";
    play.recordSize = 4;
    play.capacity = 6;
    play.fields = {{"ID__", kUnsigned, 0, 16}, {"GRP", kUnsigned, 16, 7}};
    // IDs run from 100 to 104 and GRP alternates 0, 1, 0, 1, 0. Five records in six slots leave
    // one free.
    for (int i = 0; i < 5; ++i) {
        play.records.push_back({{{"ID__", int64_t(100 + i)}, {"GRP", int64_t(i % 2)}}});
    }
    std::vector<uint8_t> shortDef(16, 0xA1), longDef(56, 0xB2);
    shortDef[6] = 0;
    longDef[6] = 1;
    // Two index definitions of 56 and 16 bytes, the longer listed first.
    play.indexDefs = {longDef, shortDef};

    TableDef empty;
    empty.name = "EMPT";
    empty.recordSize = 8;
    empty.capacity = 10;
    empty.flags = 0x10 | 0x1 | 0x40;
    empty.fields = {{"VAL", kUnsigned, 0, 32}};

    db.tables = {team, play, empty};
    return db;
}

DatabaseDef OneField(const FieldDef& field, const FieldValue& value, uint32_t recordSize) {
    TableDef t;
    t.name = "VALS";
    t.recordSize = recordSize;
    // The deleted flag takes the record's last bit: with the default 16 bytes, that is bit 127.
    t.deletedBitPos = recordSize * 8 - 1;
    t.capacity = 1;
    t.fields = {field};
    t.records = {{{{field.name, value}}}};
    DatabaseDef db;
    db.tables = {t};
    return db;
}

std::string VariantName(const testing::TestParamInfo<Variant>& info) {
    return info.param == Variant::Db ? "Db" : "Headerless";
}

std::vector<uint8_t> Bytes(const DatabaseDef& def) {
    return Build(def).bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates any existing file and writes the bytes exactly as given.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace samples
