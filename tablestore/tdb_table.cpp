/*
 * Loads a table block from the database's byte buffer into cached header values, field objects and
 * index definitions. Each setter updates its cached value and writes it straight back into the
 * same bytes. Records are reached only through bounds-checked slots. Adding, removing and flagging
 * records keep DeletedCount and FirstDeleted consistent and then rebuild the query indexes.
 * Growing inserts bytes through the database, and the table keeps offsets rather than pointers so
 * that its position stays usable.
 */
#include "tablestore/tdb_table.h"

#include <algorithm>
#include <cstring>

#include "tablestore/tdb_bits.h"
#include "tablestore/tdb_checksum.h"
#include "tablestore/tdb_database.h"
#include "tablestore/tdb_error.h"

// Table block, DB format: Flags, RecordSize, DeletedBitPos, ?, Capacity(16), RecordCount(16),
// DeletedCount(16), FirstDeleted(16), FieldCount(8), IndexCount(8), 6 x ?, TableHeaderCrc;
// then field definitions, record area, index definitions and DataCrc. Headerless format: a
// 28-byte header (?, Flags, RecordSize, DeletedBitPos, then as DB from offset 16 to 27) and no
// checksums.
namespace {

constexpr size_t kDbTableHeaderSize = 36;
constexpr size_t kHeaderlessTableHeaderSize = 28;
constexpr size_t kFieldDefinitionSize = 16;
// At least 16 bytes must be present before SizeAt reads byte 6 to learn whether the definition is
// 16 or 56 bytes long.
constexpr size_t kIndexDefinitionMinSize = 16;

}  // namespace

TtdbTable::TtdbTable(TtdbDatabase& database, uint32_t dirIndex, TdbName name, uint32_t tableOffset)
    : database_(database), dirIndex_(dirIndex), name_(name), isDb_(database.IsDBFormat()) {
    const size_t size = database_.Data().size();
    const auto need = [&](uint64_t end) {
        if (end > size) throw TdbError("Table " + name_.Text() + " reaches past the data");
    };
    // The position is summed in 64 bits so a large offset cannot wrap before the checks. A block
    // starting exactly at the end of the data passes the check below and then throws in need().
    const uint64_t headerPos = uint64_t(database_.TableAreaStart()) + tableOffset;
    if (headerPos > size) {
        dropped_ = true;
        return;
    }
    headerPos_ = size_t(headerPos);
    need(headerPos + HeaderSize());
    const uint8_t* h = Data(headerPos_);
    const size_t shift = isDb_ ? 0 : 4;  // headerless: Flags, RecordSize, DeletedBitPos at 4..15
    flags_ = ReadLE32(h + shift);
    recordSize_ = ReadLE32(h + shift + 4);
    deletedBitPos_ = ReadLE32(h + shift + 8);
    capacity_ = ReadLE16(h + 16);
    recordCount_ = ReadLE16(h + 18);
    deletedCount_ = ReadLE16(h + 20);
    firstDeleted_ = ReadLE16(h + 22);
    const uint8_t fieldCount = h[24];
    const uint8_t indexCount = h[25];
    if (isDb_) tableHeaderCrc_ = ReadLE32(h + 32);
    if (recordCount_ > capacity_) throw TdbError("Table " + name_.Text() + " has too many records");
    if (Unallocated() && recordCount_ != 0) {
        throw TdbError("Table " + name_.Text() + " has records but no record area");
    }

    uint64_t pos = headerPos + HeaderSize();
    // fieldCount is a byte, so at most 255 × 16 = 4080 bytes are checked here.
    need(pos + fieldCount * kFieldDefinitionSize);
    for (int i = 0; i < fieldCount; ++i, pos += kFieldDefinitionSize) {
        fields_.push_back(std::make_unique<TtdbField>(*this, Data(size_t(pos))));
    }
    recordsPos_ = size_t(pos);
    // An unallocated table occupies no record bytes even when Capacity is non-zero; otherwise 100
    // slots of 12 bytes take 1200 bytes.
    if (!Unallocated()) pos += uint64_t(capacity_) * recordSize_;
    need(pos);
    for (int i = 0; i < indexCount; ++i) {
        need(pos + kIndexDefinitionMinSize);
        // The second check covers the full definition, now that its size can be read.
        need(pos + TtdbFieldIndex::SizeAt(Data(size_t(pos))));
        indexDefs_.emplace_back(Data(size_t(pos)));
        pos += indexDefs_.back().Size();
    }
    if (isDb_) {
        need(pos + 4);
        dataCrc_ = ReadLE32(Data(size_t(pos)));
    }
    // The deleted flag becomes the record's last bit when it lies outside the record; a record
    // of no bytes has no bit to hold it.
    if (recordSize_ > 0 && uint64_t(deletedBitPos_) >= uint64_t(recordSize_) * 8) {
        // The corrected position is also written into the header bytes. For example, RecordSize 4
        // with DeletedBitPos 40 gives 31.
        SetDeletedBitPos(recordSize_ * 8 - 1);
    }
}

TtdbTable::~TtdbTable() = default;

// Each call starts from the buffer's current start, so stored offsets remain valid after the
// database inserts bytes.
uint8_t* TtdbTable::Data(size_t pos) {
    return database_.Data().data() + pos;
}

size_t TtdbTable::HeaderSize() const {
    return isDb_ ? kDbTableHeaderSize : kHeaderlessTableHeaderSize;
}

size_t TtdbTable::IndexDefsSize() const {
    size_t total = 0;
    for (const auto& def : indexDefs_)
        total += def.Size();
    return total;
}

size_t TtdbTable::DataCrcPos() const {
    // This walks the same layout as the constructor. In the headerless format this position is the
    // block end, since there is no CRC.
    const size_t area = Unallocated() ? 0 : size_t(capacity_) * recordSize_;
    return recordsPos_ + area + IndexDefsSize();
}

size_t TtdbTable::BlockEnd() const {
    return DataCrcPos() + (isDb_ ? 4 : 0);
}

// DataCrcPos and BlockEnd derive from recordsPos_, so they follow this move.
void TtdbTable::MoveBy(size_t bytes) {
    headerPos_ += bytes;
    recordsPos_ += bytes;
}

// The first field with an equal name is returned, or null if there is none.
TtdbField* TtdbTable::FieldByName(const TdbName& name) const {
    for (const auto& field : fields_) {
        if (field->Name() == name) return field.get();
    }
    return nullptr;
}

TtdbField* TtdbTable::FieldByIndex(int i) const {
    return i >= 0 && i < FieldCount() ? fields_[size_t(i)].get() : nullptr;
}

size_t TtdbTable::SlotPos(uint32_t r) const {
    return recordsPos_ + size_t(r) * recordSize_;
}

// Every record access goes through here: only slots of an existing record area are addressed.
std::span<uint8_t> TtdbTable::Slot(uint32_t r) {
    // The bound is Capacity, not RecordCount, so unused slots inside the area are addressable as
    // well.
    if (Unallocated() || r >= capacity_) throw TdbError("No such record slot");
    return {Data(SlotPos(r)), recordSize_};
}

std::span<uint8_t> TtdbTable::CurrentRecordBytes() {
    return Slot(currentRecord_);
}

std::vector<uint8_t> TtdbTable::ReadRecord(uint32_t r) {
    const auto slot = Slot(r);
    return {slot.begin(), slot.end()};
}

void TtdbTable::WriteRecord(uint32_t r, std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    const auto slot = Slot(r);
    // Shorter input overwrites only the record's prefix, and longer input is cut to the record
    // size.
    std::copy_n(bytes.begin(), std::min(bytes.size(), slot.size()), slot.begin());
    // Any field value may have changed, so every built query index is rebuilt.
    RebuildQueryIndexes();
}

bool TtdbTable::IsDeletedAt(uint32_t r) {
    return ReadBits(Slot(r), deletedBitPos_, 1, false) != 0;
}

bool TtdbTable::IsDeleted() {
    return IsDeletedAt(currentRecord_);
}

// Callers pass equal offsets for both formats because bytes 16 to 27 coincide in the two headers.
void TtdbTable::Write16(size_t dbOffset, size_t headerlessOffset, uint16_t v) {
    WriteLE16(Data(headerPos_ + (isDb_ ? dbOffset : headerlessOffset)), v);
}

void TtdbTable::Write32(size_t offset, uint32_t v) {
    WriteLE32(Data(offset), v);
}

void TtdbTable::SetFlags(uint32_t bits) {
    flags_ = bits;
    // The full value is stored, although GetFlags reports only the low five bits. The Flags field
    // sits at offset 0 in DB format and at 4 in the headerless format.
    Write32(headerPos_ + (isDb_ ? 0 : 4), flags_);
}

void TtdbTable::SetCapacity(uint16_t v) {
    if (v == capacity_) return;
    capacity_ = v;
    Write16(16, 16, v);
}

void TtdbTable::SetRecordCount(uint16_t v) {
    if (v == recordCount_) return;
    recordCount_ = v;
    Write16(18, 18, v);
}

void TtdbTable::SetDeletedCount(uint16_t v) {
    if (v == deletedCount_) return;
    deletedCount_ = v;
    Write16(20, 20, v);
}

void TtdbTable::SetFirstDeleted(uint16_t v) {
    if (v == firstDeleted_) return;
    firstDeleted_ = v;
    Write16(22, 22, v);
}

void TtdbTable::SetDeletedBitPos(uint32_t v) {
    if (v == deletedBitPos_) return;
    deletedBitPos_ = v;
    // DeletedBitPos sits at offset 8 in DB format and at 12 in the headerless format.
    Write32(headerPos_ + (isDb_ ? 8 : 12), v);
}

void TtdbTable::SetTableHeaderCrc(uint32_t v) {
    // The headerless format has no checksums to write.
    if (!isDb_ || v == tableHeaderCrc_) return;
    tableHeaderCrc_ = v;
    Write32(headerPos_ + 32, v);
}

void TtdbTable::SetDataCrc(uint32_t v) {
    if (!isDb_ || v == dataCrc_) return;
    dataCrc_ = v;
    Write32(DataCrcPos(), v);
}

// The scan looks for the lowest flagged record other than skip, which may still carry its flag. If
// the count claims deletions but none are found, the count is reset to 0.
void TtdbTable::FindFirstDeleted(uint32_t skip) {
    if (deletedCount_ == 0) {
        SetFirstDeleted(kNoRecord);
        return;
    }
    for (uint32_t r = 0; r < recordCount_; ++r) {
        if (r != skip && IsDeletedAt(r)) {
            SetFirstDeleted(uint16_t(r));
            return;
        }
    }
    SetDeletedCount(0);
    SetFirstDeleted(kNoRecord);
}

uint16_t TtdbTable::AddRecord(bool allowGrowth) {
    if (Unallocated()) {
        if (!allowGrowth) return kNoRecord;
        // When the table is unallocated, Grow(0) allocates all of its existing Capacity.
        Grow(0);
    }
    uint32_t slot;
    // A FirstDeleted at or past RecordCount, such as kNoRecord, is not trusted, and the record is
    // appended instead.
    if (deletedCount_ > 0 && firstDeleted_ < recordCount_) {
        slot = firstDeleted_;
        SetDeletedCount(uint16_t(deletedCount_ - 1));
        FindFirstDeleted(slot);  // the slot still carries its flag
    } else {
        slot = recordCount_;
        if (recordCount_ == capacity_) {
            // Capacity stops at 0xFFFF, because slot number 0xFFFF would equal kNoRecord.
            if (!allowGrowth || capacity_ == 0xFFFF) return kNoRecord;
            Grow(1);
        }
        SetRecordCount(uint16_t(recordCount_ + 1));
    }
    // The new record is all zeros, cleared in place: a record may be megabytes long.
    if (recordSize_ > 0) {
        const auto bytes = Slot(slot);
        std::fill(bytes.begin(), bytes.end(), uint8_t(0));
        // The reused or new slot now reads as zeros in every indexed field.
        RebuildQueryIndexes();
    }
    return uint16_t(slot);
}

void TtdbTable::RemoveRecord(uint32_t r) {
    if (Unallocated()) return;
    if (r >= recordCount_) throw TdbError("No such record");
    // The deleted state is read before the records shift over this slot.
    const bool wasDeleted = IsDeletedAt(r);
    const uint32_t oldCount = recordCount_;
    SetRecordCount(uint16_t(recordCount_ - 1));
    uint8_t* slot = Data(SlotPos(r));
    // Later records move down one slot; with 5 records and r = 1, three records move. The vacated
    // last slot is then zeroed.
    std::memmove(slot, slot + recordSize_, size_t(oldCount - r - 1) * recordSize_);
    std::memset(Data(SlotPos(oldCount - 1)), 0, recordSize_);
    if (wasDeleted) {
        // Counts from a damaged file may be off; they never wrap around.
        SetDeletedCount(uint16_t(deletedCount_ > 0 ? deletedCount_ - 1 : 0));
        FindFirstDeleted(kNoRecord);
    } else if (firstDeleted_ != kNoRecord && firstDeleted_ > r) {
        SetFirstDeleted(uint16_t(firstDeleted_ - 1));
    }
    RebuildQueryIndexes();
}

void TtdbTable::ChangeDeleted(uint32_t r, bool deleted) {
    if (Unallocated() || IsDeletedAt(r) == deleted) return;
    // The flag is set on a copy and stored by WriteRecord after the counts change, so the indexes
    // are rebuilt once with the final state.
    std::vector<uint8_t> copy = ReadRecord(r);
    WriteBits(copy, deletedBitPos_, 1, deleted ? 1 : 0);
    if (deleted) {
        SetDeletedCount(uint16_t(deletedCount_ < 0xFFFF ? deletedCount_ + 1 : deletedCount_));
        SetFirstDeleted(uint16_t(r));
    } else {
        SetDeletedCount(uint16_t(deletedCount_ > 0 ? deletedCount_ - 1 : 0));
        // Slot r is skipped because its bytes still carry the flag until WriteRecord below.
        FindFirstDeleted(r);
    }
    WriteRecord(r, copy);
}

void TtdbTable::Grow(uint32_t n) {
    // A request beyond 65535 slots is ignored. For example, Capacity 65530 with n = 10 leaves the
    // table unchanged.
    if (uint32_t(capacity_) + n > 0xFFFF) return;
    // An unallocated table receives space for all its slots at once, while an allocated one
    // receives only n more. With 12-byte records, Grow(1) inserts 12 bytes.
    const uint64_t slots = Unallocated() ? uint64_t(capacity_) + n : n;
    const uint64_t bytes = slots * recordSize_;
    if (bytes > kMaxDataSize) throw TdbError("The database would grow too large");
    database_.InsertForTable(*this, SlotPos(recordCount_), size_t(bytes));
    // The Unallocated flag is cleared before Capacity changes, so DataCrcPos then counts the new
    // area.
    SetFlags(GetFlags() & ~kFlagUnallocated);
    SetCapacity(uint16_t(capacity_ + n));
}

void TtdbTable::Purge() {
    if (Unallocated()) return;
    uint32_t r = 0;
    // r is not advanced after a removal, because the next record has shifted into slot r.
    while (r < recordCount_) {
        if (IsDeletedAt(r)) {
            RemoveRecord(r);
        } else {
            ++r;
        }
    }
    // No flagged records remain, so this resets FirstDeleted and clears any stale DeletedCount.
    FindFirstDeleted(0);
}

void TtdbTable::UpdateChecksums() {
    if (!isDb_) return;
    const size_t from = headerPos_ + kDbTableHeaderSize;
    // The data CRC spans field definitions, record area and index definitions. The header CRC
    // covers header bytes 0 to 31, which excludes its own field.
    SetDataCrc(CalcCrc(Data(from), DataCrcPos() - from));
    SetTableHeaderCrc(CalcCrc(Data(headerPos_), 32));
}
