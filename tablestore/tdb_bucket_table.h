#pragma once
// The bucket table of one queried field: for each value, the records in use that hold it and do
// not carry the deleted flag. Kept sparse (an entry only for a value that some record holds), so
// a field of any width up to 56 bits costs memory for its records only, and gives the same
// answers as one slot per possible value.

#include <cstdint>
#include <unordered_map>
#include <vector>

class BucketTable {
  public:
    explicit BucketTable(uint32_t bitCount) : bitCount_(bitCount) {}

    // Whether the value has a slot: 0 <= value < 2^BitCount.
    bool HasSlot(int64_t value) const {
        return value >= 0 && (bitCount_ >= 63 || value < (int64_t(1) << bitCount_));
    }
    void Append(int64_t value, uint32_t record) { slots_[uint64_t(value)].push_back(record); }
    // Takes out the record's first occurrence in the value's slot, if it is there.
    void Remove(int64_t value, uint32_t record);
    // The slot's records; none when the slot is empty or does not exist.
    const std::vector<uint32_t>* Find(uint64_t value) const;

  private:
    uint32_t bitCount_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> slots_;
};
