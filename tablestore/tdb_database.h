#pragma once
// One open TDB file, held whole in memory and changed in place; the disk is touched only by the
// load (one whole-file read) and by each save (one whole-file write over the path it came from).
//
// DB format:         "DB" 0x0800 | ? | DataSize | ? | TableCount | HeaderCrc | n x {name, offset}
//                    | DirectoryCrc | table blocks (offsets count from 28 + 8n)
// Headerless format: ByteSum | n x {name, ?, offset, size} | terminator (first byte 0)
//                    | table blocks (offsets count from 8 + 16n)

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tablestore/tdb_name.h"
#include "tablestore/tdb_table.h"

// The largest database the library holds, many times the game's own: larger files are refused,
// and no table may grow the data beyond it. So a damaged file can make the library hold a
// bounded amount of memory only, and the 32-bit sizes and offsets never overflow.
constexpr size_t kMaxDataSize = size_t(64) << 20;

class TtdbDatabase {
  public:
    // Reads and parses the file (TdbError when it cannot be read or is refused as damaged).
    explicit TtdbDatabase(const std::string& fileName);
    // Parses bytes that were read elsewhere; Save() writes them to fileName.
    TtdbDatabase(const std::string& fileName, std::vector<uint8_t> bytes);
    ~TtdbDatabase();
    TtdbDatabase(const TtdbDatabase&) = delete;
    TtdbDatabase& operator=(const TtdbDatabase&) = delete;

    // The variant is decided by the first four bytes alone.
    static bool IsDbFormatData(const std::vector<uint8_t>& bytes);

    const std::string& FileName() const { return fileName_; }
    bool IsDBFormat() const { return isDbFormat_; }
    uint32_t DataSize() const { return dataSize_; }
    const std::vector<uint8_t>& Data() const { return data_; }
    std::vector<uint8_t>& Data() { return data_; }

    // Fresh checksums, then the whole data written atomically; TdbError when it cannot be
    // written (the file on disk is then as it was, and the database stays usable).
    void Save();
    void UpdateChecksums();
    uint32_t HeaderChecksum() const;
    void SetDataSize(uint32_t n);
    void AdjustDirectoryEntry(uint32_t dirIndex, uint32_t offsetChange, uint32_t sizeChange);

    // The tables listed: directory entries whose block starts beyond the data are not.
    int TableCount() const { return int(tables_.size()); }
    TtdbTable* TableByName(const TdbName& name) const;
    TtdbTable* TableByIndex(int i) const;
    void PurgeDeleted();
    void ClearTables();

    // Where table offsets count from: 28 + 8n (DB format) or 8 + 16n, n directory entries.
    size_t TableAreaStart() const;

    // Growth bookkeeping: `count` zero bytes inserted at pos, inside the growing table.
    void InsertForTable(TtdbTable& grower, size_t pos, size_t count);

  private:
    void Load();
    size_t DirectoryEntryPos(uint32_t i) const;
    TtdbTable* TableAtEntry(uint32_t dirIndex) const;  // none for an entry that names no table

    std::vector<std::unique_ptr<TtdbTable>> tables_;
    mutable TtdbTable* lastFound_ = nullptr;  // the first table of the name last looked up
    std::string fileName_;
    uint32_t dataSize_ = 0;
    bool isDbFormat_ = false;
    std::vector<uint8_t> data_;
    uint32_t directoryCount_ = 0;           // entries in the file's directory
    std::vector<uint32_t> droppedEntries_;  // directory entries that name no table
};
