// Writes the fuzz target's seed files, made by the fixture writer: small databases of both
// variants with every field type, deleted records, a table without a record area and index
// definitions of both lengths.
#include <string>

#include "tests/fixtures/tdb_fixture.h"

using namespace tdbfixture;

namespace {

DatabaseDef Sample(Variant variant) {
    TableDef team;
    team.name = "TEAM";
    team.recordSize = 12;
    team.capacity = 3;
    team.fields = {{"NAME", kText, 0, 32},
                   {"INDX", kUnsigned, 32, 8},
                   {"SGN", kSigned, 40, 5},
                   {"FLT", kFloat, 48, 32},
                   {"BIN", kBinary, 80, 8}};
    team.records = {{{{"NAME", std::string("Abc")}, {"INDX", int64_t(3)}}},
                    {{{"SGN", int64_t(-4)}, {"FLT", FloatBits(2.5f)}}, true}};
    std::vector<uint8_t> shortDef(16, 1), longDef(56, 2);
    shortDef[6] = 0;
    team.indexDefs = {shortDef, longDef};
    TableDef empty;
    empty.name = "EMPT";
    empty.recordSize = 4;
    empty.capacity = 3;
    empty.flags = 0x10;
    empty.fields = {{"VAL", kUnsigned, 0, 16}};
    DatabaseDef db;
    db.variant = variant;
    db.tables = {team, empty};
    return db;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    bool ok = WriteFile(folder + "/db_format.tdb", Sample(Variant::Db));
    ok = WriteFile(folder + "/headerless.tdb", Sample(Variant::Headerless)) && ok;
    ok = WriteFile(folder + "/empty.tdb", DatabaseDef{}) && ok;
    return ok ? 0 : 1;
}
