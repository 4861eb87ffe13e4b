// The query index of a table: one bucket table per queried field, built on the field's first
// query and kept current by every record add, removal, record write and deleted-flag change.
#include <algorithm>

#include "tablestore/tdb_error.h"
#include "tablestore/tdb_table.h"

void BucketTable::Remove(int64_t value, uint32_t record) {
    const auto slot = slots_.find(uint64_t(value));
    if (slot == slots_.end()) return;
    auto& records = slot->second;
    const auto it = std::find(records.begin(), records.end(), record);
    if (it != records.end()) records.erase(it);
    if (records.empty()) slots_.erase(slot);
}

const std::vector<uint32_t>* BucketTable::Find(uint64_t value) const {
    const auto slot = slots_.find(value);
    return slot == slots_.end() || slot->second.empty() ? nullptr : &slot->second;
}

BucketTable* TtdbTable::BucketsOf(const TtdbField& field) {
    for (auto& [owner, buckets] : queryIndexes_) {
        if (owner == &field) return &buckets;
    }
    return nullptr;
}

// Gives false, leaving the field without an entry, for a text or float field, for a value
// without a slot (a negative value of a signed field), and for values that cannot be read.
bool TtdbTable::BuildQueryIndex(const TtdbField& field) {
    std::erase_if(queryIndexes_, [&](const auto& entry) { return entry.first == &field; });
    if (field.FieldType() == kFieldText || field.FieldType() == kFieldFloat) return false;
    BucketTable buckets(field.BitCount());
    const uint32_t saved = currentRecord_;
    try {
        for (uint32_t r = 0; r < recordCount_; ++r) {
            if (IsDeletedAt(r)) continue;
            currentRecord_ = r;
            const int64_t value = field.GetAsInteger();
            if (!buckets.HasSlot(value)) {
                currentRecord_ = saved;
                return false;
            }
            buckets.Append(value, r);
        }
    } catch (const TdbError&) {
        currentRecord_ = saved;
        return false;
    }
    currentRecord_ = saved;
    queryIndexes_.emplace_back(&field, std::move(buckets));
    return true;
}

const std::vector<uint32_t>* TtdbTable::FindValue(const TdbName& name, uint32_t value) {
    const TtdbField* field = FieldByName(name);
    if (!field) return nullptr;
    const BucketTable* buckets = BucketsOf(*field);
    if (!buckets && BuildQueryIndex(*field)) buckets = BucketsOf(*field);
    if (!buckets) return nullptr;
    const std::vector<uint32_t>* hits = buckets->HasSlot(value) ? buckets->Find(value) : nullptr;
    currentRecord_ = hits ? hits->front() : recordCount_;
    return hits;
}

void TtdbTable::RebuildQueryIndexes() {
    if (queryIndexes_.empty()) return;
    std::vector<const TtdbField*> indexed;
    for (const auto& field : fields_) {
        if (BucketsOf(*field)) indexed.push_back(field.get());
    }
    for (const TtdbField* field : indexed)
        BuildQueryIndex(*field);
}

void TtdbTable::MoveInQueryIndex(const TtdbField& field, int64_t oldValue, int64_t newValue) {
    BucketTable* buckets = BucketsOf(field);
    if (!buckets) return;
    if (!buckets->HasSlot(oldValue) || !buckets->HasSlot(newValue)) {
        std::erase_if(queryIndexes_, [&](const auto& entry) { return entry.first == &field; });
        return;
    }
    // A record that carries the deleted flag is never found: it stays out of the buckets until
    // its flag is taken off, which rebuilds them.
    if (IsDeletedAt(currentRecord_)) return;
    buckets->Remove(oldValue, currentRecord_);
    buckets->Append(newValue, currentRecord_);
}
