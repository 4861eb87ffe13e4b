// The real tablestore.dll as the program loads it: every function found by name and by
// ordinal, a database opened, read, changed, saved, and changes lost on unload.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "tablestore/tablestore_api.h"
#include "tests/fixtures/tdb_fixture.h"

namespace {

using namespace tdbfixture;

// One exported function: its name and the ordinal it must also answer to.
struct Export {
    const char* name;
    int ordinal;
};
// The ordinal of each is 22 minus its place in the list.
const Export kExports[] = {
    {"TDBOpen", 21},
    {"TDBClose", 20},
    {"TDBSave", 19},
    {"TDBDatabaseCompact", 18},
    {"TDBDatabaseGetTableCount", 17},
    {"TDBTableGetProperties", 16},
    {"TDBTableRecordAdd", 15},
    {"TDBTableRecordChangeDeleted", 14},
    {"TDBTableRecordDeleted", 13},
    {"TDBTableRecordRemove", 12},
    {"TDBQueryFindUnsignedInt", 11},
    {"TDBQueryGetResult", 10},
    {"TDBQueryGetResultSize", 9},
    {"TDBFieldGetProperties", 8},
    {"TDBFieldGetValueAsBinary", 7},
    {"TDBFieldGetValueAsFloat", 6},
    {"TDBFieldGetValueAsInteger", 5},
    {"TDBFieldGetValueAsString", 4},
    {"TDBFieldSetValueAsFloat", 3},
    {"TDBFieldSetValueAsInteger", 2},
    {"TDBFieldSetValueAsString", 1},
};

// Binary mode keeps the bytes unchanged, so the file can be compared before and after an unsaved
// change.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// GetTempPathA ends its path with a backslash, so the name is appended directly.
std::string TempFile(const char* name) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

DatabaseDef Teams() {
    TableDef team;
    team.name = "STEA";
    team.recordSize = 16;
    team.capacity = 2;
    team.fields = {{"ABBR", kText, 0, 32}, {"INDX", kUnsigned, 32, 16}, {"RATE", kFloat, 64, 32}};
    team.records = {{{{"ABBR", std::string("BOS")}, {"INDX", int64_t(7)}}},
                    {{{"ABBR", std::string("MTL")}, {"RATE", FloatBits(0.5f)}}}};
    DatabaseDef db;
    db.tables = {team};
    return db;
}

// The DLL stays loaded for this object's lifetime; pointers from Get are usable only until then,
// which lets a second object test a fresh load.
class Library {
  public:
    Library() : module(LoadLibraryW(L"tablestore.dll")) {}
    ~Library() {
        if (module) FreeLibrary(module);
    }
    template <class F>
    F* Get(const char* name) {
        // FARPROC and the target function type are unrelated pointer types, so the cast goes
        // through void*; a name that is not exported gives null.
        return reinterpret_cast<F*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
    HMODULE module;
};

TEST(TablestoreDll, ExportsEveryFunctionByNameAndOrdinal) {
    Library lib;
    ASSERT_NE(lib.module, nullptr);
    for (const auto& e : kExports) {
        const FARPROC byName = GetProcAddress(lib.module, e.name);
        // MAKEINTRESOURCEA puts the number in the low word of the name pointer, which
        // GetProcAddress reads as an ordinal.
        const FARPROC byOrdinal = GetProcAddress(lib.module, MAKEINTRESOURCEA(e.ordinal));
        EXPECT_NE(byName, nullptr) << e.name;
        EXPECT_EQ(byName, byOrdinal) << e.name;
    }
    // The ordinals stop at 21, so 22 must find nothing.
    EXPECT_EQ(GetProcAddress(lib.module, MAKEINTRESOURCEA(22)), nullptr);
}

TEST(TablestoreDll, OpensReadsChangesSavesAndForgetsOnUnload) {
    const std::string path = TempFile("wine_tablestore.tdb");
    ASSERT_TRUE(WriteFile(path, Teams()));
    {
        Library lib;
        ASSERT_NE(lib.module, nullptr);
        auto open = lib.Get<decltype(TDBOpen)>("TDBOpen");
        auto close = lib.Get<decltype(TDBClose)>("TDBClose");
        auto save = lib.Get<decltype(TDBSave)>("TDBSave");
        auto props = lib.Get<decltype(TDBTableGetProperties)>("TDBTableGetProperties");
        auto getText = lib.Get<decltype(TDBFieldGetValueAsString)>("TDBFieldGetValueAsString");
        auto getInt = lib.Get<decltype(TDBFieldGetValueAsInteger)>("TDBFieldGetValueAsInteger");
        auto setInt = lib.Get<decltype(TDBFieldSetValueAsInteger)>("TDBFieldSetValueAsInteger");
        auto setText = lib.Get<decltype(TDBFieldSetValueAsString)>("TDBFieldSetValueAsString");
        auto add = lib.Get<decltype(TDBTableRecordAdd)>("TDBTableRecordAdd");

        // The first database opened in this load must get handle 0.
        const int32_t h = open(path.c_str());
        ASSERT_EQ(h, 0);
        // The whole path, folder included, is upper-cased, so the match must ignore case
        // throughout.
        std::string upper = path;
        for (char& c : upper)
            c = char(std::toupper(uint8_t(c)));
        EXPECT_EQ(open(upper.c_str()), h);  // one file, one handle, whatever the letter case
        // Four letters of table name plus a NUL; props writes the name through p.Name.
        char name[5] = {};
        TDBTableProperties p{};
        p.Name = name;
        ASSERT_EQ(props(h, 0, &p), 1);
        EXPECT_STREQ(name, "STEA");
        EXPECT_EQ(p.RecordCount, 2);
        char buffer[32] = {};
        // The getter writes through a char**, here into buffer.
        char* text = buffer;
        EXPECT_EQ(getText(h, "STEA", "ABBR", 1, &text), 1);
        EXPECT_STREQ(buffer, "MTL");
        EXPECT_EQ(getText(h, "STEA", "RATE", 1, &text), 1);
        EXPECT_STREQ(buffer, "0.5");  // the prefix's locale uses a decimal point
        EXPECT_EQ(getInt(h, "STEA", "INDX", 0), 7);
        EXPECT_EQ(setInt(h, "STEA", "INDX", 1, 42), 1);
        // The add must return 2, the index of the new record that setText then fills.
        EXPECT_EQ(add(h, "STEA", 1), 2);
        EXPECT_EQ(setText(h, "STEA", "ABBR", 2, "TOR"), 1);
        ASSERT_EQ(save(h), 1);
        EXPECT_EQ(close(h), 1);

        // After close the same path opens as handle 0 again, so the reads through h see the saved
        // file.
        EXPECT_EQ(open(path.c_str()), 0);
        EXPECT_EQ(getInt(h, "STEA", "INDX", 1), 42);
        EXPECT_EQ(getText(h, "STEA", "ABBR", 2, &text), 1);
        EXPECT_STREQ(buffer, "TOR");
        EXPECT_EQ(setInt(h, "STEA", "INDX", 0, 99), 1);  // never saved
    }
    // The file as saved, taken while the unsaved 99 is still held by the loaded DLL.
    const std::string saved = ReadAll(path);
    {
        Library again;  // a fresh load: no handle from before
        auto open = again.Get<decltype(TDBOpen)>("TDBOpen");
        auto getInt = again.Get<decltype(TDBFieldGetValueAsInteger)>("TDBFieldGetValueAsInteger");
        auto count = again.Get<decltype(TDBDatabaseGetTableCount)>("TDBDatabaseGetTableCount");
        // In the fresh load handle 0 has no database, so its table count is 0.
        EXPECT_EQ(count(0), 0);
        EXPECT_EQ(open(path.c_str()), 0);
        // Record 0 still reads 7: the 99 went with the old load.
        EXPECT_EQ(getInt(0, "STEA", "INDX", 0), 7);
    }
    // Unloading must not have written the unsaved change to disk either.
    EXPECT_EQ(ReadAll(path), saved);
    DeleteFileA(path.c_str());
}

}  // namespace
