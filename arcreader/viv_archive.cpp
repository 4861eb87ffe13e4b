/*
 * Reads the directory of a BIGF archive and copies one named entry out of it. ExtractEntry reads
 * the 16 fixed bytes, checks them, then reads the whole header of headerLength bytes and hands it
 * to ParseDirectory. It then finds the entry and streams that entry's bytes to the sink. Both
 * functions use CheckFixedHeader, so the header length is bounded before any buffer of that size
 * is allocated.
 */
#include "arcreader/viv_archive.h"

#include <algorithm>
#include <cstring>

namespace viv {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

constexpr std::size_t kCopyChunk = 64 * 1024;

// The fixed header's checks that need only its 16 bytes; headerLength is set when they pass.
Status CheckFixedHeader(const std::uint8_t* fixed, std::uint64_t fileSize,
                        std::uint32_t& headerLength) {
    if (std::memcmp(fixed, "BIGF", 4) != 0) return Status::NotAnArchive;
    headerLength = BigEndian32(fixed + 12);
    // HeaderPastEnd is tested before HeaderTooLarge, so an oversized length in a small file
    // reports HeaderPastEnd. For example, a fileSize of 100 with a length of 120 gives
    // HeaderPastEnd.
    if (headerLength < kFixedHeader || headerLength > fileSize) return Status::HeaderPastEnd;
    if (headerLength > kMaxHeader) return Status::HeaderTooLarge;
    return Status::Ok;
}

}  // namespace

Status ParseDirectory(std::span<const std::uint8_t> header, std::uint64_t fileSize,
                      std::vector<Entry>& entries) {
    entries.clear();
    if (header.size() < kFixedHeader) return Status::Truncated;
    std::uint32_t headerLength = 0;
    if (const Status s = CheckFixedHeader(header.data(), fileSize, headerLength); s != Status::Ok) {
        return s;
    }
    if (header.size() < headerLength) return Status::Truncated;
    // Example: headerLength 36 leaves 20 bytes of room, which holds at most 2 entries of 10 bytes,
    // so a count of 3 is refused before the loop.
    const std::uint32_t count = BigEndian32(header.data() + 8);
    // Counted against the room the header has, never allocated by.
    if (count > (headerLength - kFixedHeader) / kSmallestEntry) return Status::CountTooLarge;

    std::vector<Entry> found;
    std::size_t pos = kFixedHeader;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The count bound assumes one-byte names, so longer names can still use up the room; each
        // entry therefore checks that its 8 bytes of offset and size fit before they are read.
        if (headerLength - pos < 8) return Status::CountTooLarge;
        Entry entry;
        entry.offset = BigEndian32(header.data() + pos);
        entry.size = BigEndian32(header.data() + pos + 4);
        pos += 8;
        const std::uint8_t* nameStart = header.data() + pos;
        const std::uint8_t* headerEnd = header.data() + headerLength;
        const std::uint8_t* nameEnd = std::find(nameStart, headerEnd, std::uint8_t(0));
        const std::size_t nameLength = std::size_t(nameEnd - nameStart);
        // find returns headerEnd when no zero byte lies before the header's end, which means the
        // name is unterminated.
        if (nameEnd == headerEnd || nameLength == 0 || nameLength > kMaxName) {
            return Status::BadName;
        }
        entry.name.assign(reinterpret_cast<const char*>(nameStart), nameLength);
        pos += nameLength + 1;
        if (entry.offset < headerLength) return Status::EntryInHeader;
        // Offset and size are 32-bit values widened to 64 bits, so their sum cannot wrap.
        if (entry.offset + entry.size > fileSize) return Status::EntryPastEnd;
        found.push_back(std::move(entry));
    }
    // Entries are assigned only on success; every early return leaves the vector cleared.
    entries = std::move(found);
    return Status::Ok;
}

Status ExtractEntry(Input& archive, const std::string& name, Sink& sink) {
    const std::uint64_t fileSize = archive.Size();
    std::uint8_t fixed[kFixedHeader];
    if (fileSize < kFixedHeader) return Status::Truncated;
    if (!archive.ReadAt(0, fixed, kFixedHeader)) return Status::ReadFailed;
    std::uint32_t headerLength = 0;
    if (const Status s = CheckFixedHeader(fixed, fileSize, headerLength); s != Status::Ok) return s;

    std::vector<std::uint8_t> header(headerLength);
    if (!archive.ReadAt(0, header.data(), header.size())) return Status::ReadFailed;
    std::vector<Entry> entries;
    if (const Status s = ParseDirectory(header, fileSize, entries); s != Status::Ok) return s;

    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return e.name == name; });
    if (entry == entries.end()) return Status::NotFound;
    // The buffer is sized min(size, 64 KiB); an entry of size 0 gets an empty buffer, skips the
    // loop and returns Ok with nothing written. Example: a size of 150000 is copied as 65536,
    // 65536 and 18928 bytes.
    std::vector<std::uint8_t> chunk(std::min<std::uint64_t>(entry->size, kCopyChunk));
    for (std::uint64_t done = 0; done < entry->size;) {
        const std::size_t n = std::size_t(std::min<std::uint64_t>(entry->size - done, kCopyChunk));
        if (!archive.ReadAt(entry->offset + done, chunk.data(), n)) return Status::ReadFailed;
        if (!sink.Write(chunk.data(), n)) return Status::WriteFailed;
        done += n;
    }
    return Status::Ok;
}

}  // namespace viv
