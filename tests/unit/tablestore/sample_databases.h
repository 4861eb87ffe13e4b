#pragma once
// Small databases for the tablestore tests, described for the fixture writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/tdb_fixture.h"

namespace samples {

// TEAM: 20-byte records with a field of every type, three records, the middle one deleted;
// PLAY: 4-byte records (a 16-bit id, a 7-bit group), index definitions of both lengths;
// EMPT: no record area yet, 10 slots of 8 bytes.
tdbfixture::DatabaseDef ThreeTables(tdbfixture::Variant variant);

// One table VALS of one record holding `value` in the one field.
tdbfixture::DatabaseDef OneField(const tdbfixture::FieldDef& field,
                                 const tdbfixture::FieldValue& value, uint32_t recordSize = 16);

std::vector<uint8_t> Bytes(const tdbfixture::DatabaseDef& def);

// "Db" or "Headerless", for the names of parameterised tests.
std::string VariantName(const testing::TestParamInfo<tdbfixture::Variant>& info);

// The whole content of a file ("" when it cannot be read).
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace samples
