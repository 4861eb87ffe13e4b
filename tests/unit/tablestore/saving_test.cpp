// Saving replaces the file whole or not at all, and unloading the library saves nothing.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tablestore/tablestore_api.h"
#include "tablestore/tdb_database.h"
#include "tablestore/tdb_error.h"
#include "tests/unit/support/temp_dir.h"
#include "tests/unit/tablestore/sample_databases.h"

namespace {

using tdbfixture::Variant;

// Files may not grow past `bytes` while it lives: writes beyond fail as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

TEST(Save, FailedWriteLeavesTheOldFileWholeAndTheDatabaseUsable) {
    TempDir dir;
    const std::string path = dir / "db.tdb";
    tdbfixture::WriteFile(path, samples::ThreeTables(Variant::Db));
    const std::string before = samples::ReadFile(path);
    TtdbDatabase db(path);
    TtdbTable* play = db.TableByName(*TdbName::FromText("PLAY"));
    for (int i = 0; i < 40; ++i)
        play->AddRecord(true);  // larger than the file was
    {
        FileSizeLimit limit(before.size());
        EXPECT_THROW(db.Save(), TdbError);
    }
    EXPECT_EQ(samples::ReadFile(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + ".saving~"));
    EXPECT_EQ(play->RecordCount(), 45);
    db.Save();
    EXPECT_EQ(TtdbDatabase(path).TableByName(*TdbName::FromText("PLAY"))->RecordCount(), 45);
}

// The library as a caller loads it: load, change, unload without saving.
TEST(Library, UnloadingDiscardsUnsavedChanges) {
    TempDir dir;
    const std::string path = dir / "db.tdb";
    tdbfixture::WriteFile(path, samples::ThreeTables(Variant::Db));
    const std::string before = samples::ReadFile(path);
    for (int round = 0; round < 2; ++round) {
        void* library = dlopen(TABLESTORE_SO, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        auto open = reinterpret_cast<decltype(&TDBOpen)>(dlsym(library, "TDBOpen"));
        auto set = reinterpret_cast<decltype(&TDBFieldSetValueAsInteger)>(
            dlsym(library, "TDBFieldSetValueAsInteger"));
        auto size = reinterpret_cast<decltype(&TDBQueryGetResultSize)>(
            dlsym(library, "TDBQueryGetResultSize"));
        ASSERT_TRUE(open && set && size);
        EXPECT_EQ(open(path.c_str()), 0);  // a fresh handle list on every load
        EXPECT_EQ(size(), 0);
        EXPECT_EQ(set(0, "PLAY", "ID__", 0, 999), 1);
        dlclose(library);
        EXPECT_EQ(samples::ReadFile(path), before);
    }
}

}  // namespace
