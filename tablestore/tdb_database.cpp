#include "tablestore/tdb_database.h"

#include <algorithm>

#include "tablestore/tdb_bits.h"
#include "tablestore/tdb_checksum.h"
#include "tablestore/tdb_error.h"
#include "tablestore/tdb_os.h"

namespace {

constexpr uint32_t kDbMagic = 0x08004244;  // "DB" followed by version 0x0800
constexpr size_t kDbHeaderSize = 24;
constexpr size_t kDbEntrySize = 8;
constexpr size_t kHeaderlessEntrySize = 16;

std::vector<uint8_t> ReadFileOrThrow(const std::string& fileName) {
    auto bytes = tdbos::ReadWholeFile(fileName, kMaxDataSize);
    if (!bytes) throw TdbError("Cannot read " + fileName);
    return std::move(*bytes);
}

}  // namespace

TtdbDatabase::TtdbDatabase(const std::string& fileName)
    : TtdbDatabase(fileName, ReadFileOrThrow(fileName)) {}

TtdbDatabase::TtdbDatabase(const std::string& fileName, std::vector<uint8_t> bytes)
    : fileName_(fileName), data_(std::move(bytes)) {
    if (data_.size() > kMaxDataSize) throw TdbError("The database is too large");
    isDbFormat_ = IsDbFormatData(data_);
    Load();
}

TtdbDatabase::~TtdbDatabase() = default;

bool TtdbDatabase::IsDbFormatData(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && ReadLE32(bytes.data()) == kDbMagic;
}

// Accepts any bytes. A directory that reaches past the data (DB format) or a table that does
// (TtdbTable) refuses the file; so do tables out of directory order or overlapping, since growth
// moves every later table and relies on the order. A directory entry whose block starts beyond
// the data names no table and is kept in the file as it is.
void TtdbDatabase::Load() {
    ClearTables();
    droppedEntries_.clear();
    directoryCount_ = 0;
    const size_t size = data_.size();
    if (isDbFormat_) {
        if (size < kDbHeaderSize + 4) throw TdbError("The database header is cut short");
        dataSize_ = ReadLE32(&data_[8]);
        const uint64_t count = ReadLE32(&data_[16]);
        if (kDbHeaderSize + count * kDbEntrySize + 4 > size) {
            throw TdbError("The table directory reaches past the data");
        }
        directoryCount_ = uint32_t(count);
    } else {
        dataSize_ = uint32_t(size);
        // Steps of 16 bytes from offset 4; a first byte of 0, or a step that the data does not
        // hold whole, ends the directory.
        for (size_t pos = 4; pos + kHeaderlessEntrySize <= size && data_[pos] != 0;
             pos += kHeaderlessEntrySize) {
            ++directoryCount_;
        }
    }
    size_t previousEnd = 0;
    for (uint32_t i = 0; i < directoryCount_; ++i) {
        const uint8_t* entry = &data_[DirectoryEntryPos(i)];
        const uint32_t offset = ReadLE32(entry + (isDbFormat_ ? 4 : 8));
        auto table = std::make_unique<TtdbTable>(*this, i, TdbName::FromField(entry), offset);
        if (table->Dropped()) {
            droppedEntries_.push_back(i);
            continue;
        }
        if (table->HeaderPos() < previousEnd) {
            throw TdbError("Tables overlap or are out of directory order");
        }
        previousEnd = table->BlockEnd();
        tables_.push_back(std::move(table));
    }
}

size_t TtdbDatabase::DirectoryEntryPos(uint32_t i) const {
    return isDbFormat_ ? kDbHeaderSize + size_t(i) * kDbEntrySize
                       : 4 + size_t(i) * kHeaderlessEntrySize;
}

size_t TtdbDatabase::TableAreaStart() const {
    return isDbFormat_ ? kDbHeaderSize + size_t(directoryCount_) * kDbEntrySize + 4
                       : 4 + size_t(directoryCount_) * kHeaderlessEntrySize + 4;
}

void TtdbDatabase::Save() {
    UpdateChecksums();
    if (!tdbos::ReplaceFileWith(fileName_, data_)) throw TdbError("Cannot write " + fileName_);
}

void TtdbDatabase::UpdateChecksums() {
    if (isDbFormat_) {
        SetDataSize(uint32_t(data_.size()));
        const size_t directoryBytes = size_t(directoryCount_) * kDbEntrySize;
        WriteLE32(&data_[kDbHeaderSize + directoryBytes],
                  CalcCrc(&data_[kDbHeaderSize], directoryBytes));
        for (auto& table : tables_)
            table->UpdateChecksums();
    } else if (data_.size() >= 4) {
        // A file of fewer than four bytes has no room for its sum and is written as it is.
        WriteLE32(data_.data(), HeaderChecksum());
    }
}

uint32_t TtdbDatabase::HeaderChecksum() const {
    if (isDbFormat_) return CalcCrc(data_.data(), 20);
    return data_.size() > 4 ? CalcSum(&data_[4], data_.size() - 4) : 0;
}

void TtdbDatabase::SetDataSize(uint32_t n) {
    if (!isDbFormat_) return;
    dataSize_ = n;
    WriteLE32(&data_[8], n);
    WriteLE32(&data_[20], HeaderChecksum());
}

void TtdbDatabase::AdjustDirectoryEntry(uint32_t dirIndex, uint32_t offsetChange,
                                        uint32_t sizeChange) {
    uint8_t* entry = &data_[DirectoryEntryPos(dirIndex)];
    uint8_t* offsetField = entry + (isDbFormat_ ? 4 : 8);
    if (!isDbFormat_) WriteLE32(entry + 12, ReadLE32(entry + 12) + sizeChange);
    TtdbTable* table = TableAtEntry(dirIndex);
    if (!table) {
        // An entry that names no table points beyond the data and must go on doing so, or a
        // saved file would read back with a table made of other bytes: its offset never wraps.
        const uint64_t raised = uint64_t(ReadLE32(offsetField)) + offsetChange;
        WriteLE32(offsetField, uint32_t(std::min<uint64_t>(raised, UINT32_MAX)));
        return;
    }
    WriteLE32(offsetField, ReadLE32(offsetField) + offsetChange);
    table->MoveBy(offsetChange);
}

TtdbTable* TtdbDatabase::TableAtEntry(uint32_t dirIndex) const {
    const auto it = std::lower_bound(
        tables_.begin(), tables_.end(), dirIndex,
        [](const std::unique_ptr<TtdbTable>& t, uint32_t i) { return t->DirIndex() < i; });
    return it != tables_.end() && (*it)->DirIndex() == dirIndex ? it->get() : nullptr;
}

TtdbTable* TtdbDatabase::TableByName(const TdbName& name) const {
    // Callers read many values of one table in a row: the last answer is tried first.
    if (lastFound_ && lastFound_->Name() == name) return lastFound_;
    for (const auto& table : tables_) {
        if (table->Name() == name) return lastFound_ = table.get();
    }
    return nullptr;
}

TtdbTable* TtdbDatabase::TableByIndex(int i) const {
    return i >= 0 && i < TableCount() ? tables_[size_t(i)].get() : nullptr;
}

void TtdbDatabase::PurgeDeleted() {
    for (auto& table : tables_)
        table->Purge();
}

void TtdbDatabase::ClearTables() {
    lastFound_ = nullptr;
    tables_.clear();
}

void TtdbDatabase::InsertForTable(TtdbTable& grower, size_t pos, size_t count) {
    if (count > kMaxDataSize - data_.size()) throw TdbError("The database would grow too large");
    data_.insert(data_.begin() + std::ptrdiff_t(pos), count, uint8_t(0));
    const uint32_t bytes = uint32_t(count);
    SetDataSize(dataSize_ + bytes);
    AdjustDirectoryEntry(grower.DirIndex(), 0, bytes);
    for (uint32_t i = grower.DirIndex() + 1; i < directoryCount_; ++i) {
        AdjustDirectoryEntry(i, bytes, 0);
    }
    // Entries that name no table lie beyond the data, so the insertion is before them too.
    for (uint32_t i : droppedEntries_) {
        if (i < grower.DirIndex()) AdjustDirectoryEntry(i, bytes, 0);
    }
}
