#pragma once
// One table of an open database: header, field and index definitions and record slots, all
// living in the database's bytes. Record numbers are 16-bit; slots 0 to RecordCount - 1 are in use.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tablestore/tdb_bucket_table.h"
#include "tablestore/tdb_field.h"
#include "tablestore/tdb_name.h"

class TtdbDatabase;

constexpr uint16_t kNoRecord = 0xFFFF;
constexpr uint32_t kFlagUnallocated = 0x10;

// An index definition, kept byte for byte: 16 bytes, or 56 when its byte 6 is non-zero.
class TtdbFieldIndex {
  public:
    static size_t SizeAt(const uint8_t* definition) { return definition[6] ? 56 : 16; }
    explicit TtdbFieldIndex(const uint8_t* definition)
        : Definition(definition, definition + SizeAt(definition)) {}
    size_t Size() const { return Definition.size(); }
    std::vector<uint8_t> Definition;
};

class TtdbTable {
  public:
    // Reads the table block that the directory entry names. A block that starts beyond the end
    // of the data leaves the table Dropped(). A block whose header, field definitions, record
    // area or index definitions reach past the data, whose RecordCount exceeds its Capacity, or
    // that has records but no record area, throws TdbError: the file is refused.
    TtdbTable(TtdbDatabase& database, uint32_t dirIndex, TdbName name, uint32_t tableOffset);
    ~TtdbTable();
    TtdbTable(const TtdbTable&) = delete;
    TtdbTable& operator=(const TtdbTable&) = delete;

    bool Dropped() const { return dropped_; }
    uint32_t DirIndex() const { return dirIndex_; }
    const TdbName& Name() const { return name_; }
    size_t HeaderPos() const { return headerPos_; }
    size_t RecordsPos() const { return recordsPos_; }
    size_t BlockEnd() const;  // one past the block's last byte
    uint32_t RecordSize() const { return recordSize_; }
    uint16_t Capacity() const { return capacity_; }
    uint16_t RecordCount() const { return recordCount_; }
    uint16_t DeletedCount() const { return deletedCount_; }
    uint16_t FirstDeleted() const { return firstDeleted_; }
    uint32_t DeletedBitPos() const { return deletedBitPos_; }
    uint32_t Flags() const { return flags_; }
    uint8_t IndexCount() const { return uint8_t(indexDefs_.size()); }
    int FieldCount() const { return int(fields_.size()); }
    size_t IndexDefsSize() const;
    bool Unallocated() const { return flags_ & kFlagUnallocated; }

    TtdbField* FieldByName(const TdbName& name) const;
    TtdbField* FieldByIndex(int i) const;

    uint32_t CurrentRecord() const { return currentRecord_; }
    void SetCurrentRecord(uint32_t r) { currentRecord_ = r; }
    // The bytes of the current record; TdbError when it is not a slot of the record area.
    std::span<uint8_t> CurrentRecordBytes();

    std::vector<uint8_t> ReadRecord(uint32_t r);
    void WriteRecord(uint32_t r, std::span<const uint8_t> bytes);
    bool IsDeleted();
    bool IsDeletedAt(uint32_t r);

    uint32_t GetFlags() const { return flags_ & 0x1F; }
    void SetFlags(uint32_t bits);
    void SetCapacity(uint16_t v);
    void SetRecordCount(uint16_t v);
    void SetDeletedCount(uint16_t v);
    void SetFirstDeleted(uint16_t v);
    void SetDeletedBitPos(uint32_t v);
    void SetTableHeaderCrc(uint32_t v);
    void SetDataCrc(uint32_t v);

    void FindFirstDeleted(uint32_t skip);
    uint16_t AddRecord(bool allowGrowth);
    void RemoveRecord(uint32_t r);
    void ChangeDeleted(uint32_t r, bool deleted);
    void Grow(uint32_t n);
    void Purge();
    void UpdateChecksums();

    // Moves the table within the data when an earlier table grows.
    void MoveBy(size_t bytes);

    // The query index of the table's fields (bucket tables, built on a field's first query).
    bool BuildQueryIndex(const TtdbField& field);
    const std::vector<uint32_t>* FindValue(const TdbName& field, uint32_t value);
    void RebuildQueryIndexes();
    // SetAsInteger's upkeep of the field's bucket table, before the value is stored.
    void MoveInQueryIndex(const TtdbField& field, int64_t oldValue, int64_t newValue);

  private:
    uint8_t* Data(size_t pos);
    size_t HeaderSize() const;
    size_t SlotPos(uint32_t r) const;
    std::span<uint8_t> Slot(uint32_t r);
    void Write16(size_t dbOffset, size_t headerlessOffset, uint16_t v);
    void Write32(size_t offset, uint32_t v);
    size_t DataCrcPos() const;
    BucketTable* BucketsOf(const TtdbField& field);

    TtdbDatabase& database_;
    uint32_t dirIndex_;
    TdbName name_;
    bool dropped_ = false;
    bool isDb_;
    size_t headerPos_ = 0;
    size_t recordsPos_ = 0;
    uint32_t currentRecord_ = 0;
    uint32_t flags_ = 0;
    uint32_t recordSize_ = 0;
    uint32_t deletedBitPos_ = 0;
    uint16_t capacity_ = 0;
    uint16_t recordCount_ = 0;
    uint16_t deletedCount_ = 0;
    uint16_t firstDeleted_ = kNoRecord;
    uint32_t tableHeaderCrc_ = 0;
    uint32_t dataCrc_ = 0;
    std::vector<std::unique_ptr<TtdbField>> fields_;
    std::vector<TtdbFieldIndex> indexDefs_;
    // Entries keyed by the field itself, in the order built.
    std::vector<std::pair<const TtdbField*, BucketTable>> queryIndexes_;
};
