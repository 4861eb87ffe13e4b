#pragma once
// The game's VIV archive, read in its "BIGF" layout. All numbers but the archive size are
// big-endian:
//   0   "BIGF"
//   4   archive size, 32-bit little-endian (written by the packer; not relied on here)
//   8   entry count
//   12  header length: the directory's end, where the stored files may begin
//   16  entries, one after another: offset (32), size (32), name ending in a zero byte
// Entries are stored whole (no compression). Names are compared byte for byte, first entry
// first; they are never used as paths.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace viv {

enum class Status {
    Ok,
    NotAnArchive,    // the magic is not "BIGF"
    Truncated,       // the file is shorter than the fixed header
    HeaderPastEnd,   // the header length is below the fixed header or past the file's end
    HeaderTooLarge,  // a directory larger than any archive of the game's
    CountTooLarge,   // more entries declared than the header has room for
    BadName,         // a name with no end, empty, or over 255 bytes
    EntryInHeader,   // an entry that starts inside the header
    EntryPastEnd,    // offset + size beyond the file's end
    NotFound,        // no entry has the name asked for
    ReadFailed,      // the archive could not be opened or read
    WriteFailed,     // the output could not be written or put in place
};

inline constexpr std::size_t kFixedHeader = 16;
inline constexpr std::size_t kMaxName = 255;
inline constexpr std::size_t kMaxHeader = 16u << 20;
// Offset and size, one name byte and its end: the least an entry takes in the directory.
inline constexpr std::size_t kSmallestEntry = 10;

struct Entry {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::string name;
};

// The directory from the header's bytes (the whole header, header length bytes) of an archive
// of fileSize bytes. Every entry is checked, not only the one a caller wants: a damaged
// directory is refused whole, and entries stays empty.
Status ParseDirectory(std::span<const std::uint8_t> header, std::uint64_t fileSize,
                      std::vector<Entry>& entries);

// Where an archive's bytes come from: a file, or memory in tests.
class Input {
  public:
    virtual ~Input() = default;
    virtual std::uint64_t Size() const = 0;
    // Exactly count bytes at offset into out; false when they cannot all be read.
    virtual bool ReadAt(std::uint64_t offset, void* out, std::size_t count) = 0;
};

// Where an extracted file's bytes go.
class Sink {
  public:
    virtual ~Sink() = default;
    virtual bool Write(const void* bytes, std::size_t count) = 0;
};

// Checks the archive's header and directory and copies the first entry named name into sink.
// Nothing reaches the sink unless the whole directory is sound and the entry exists.
Status ExtractEntry(Input& archive, const std::string& name, Sink& sink);

// The archive at archivePath (ANSI code page), its entry name written to outputPath: through a
// temporary file beside it, put in place of outputPath only when every byte was written. On any
// failure outputPath is left as it was and no temporary file remains.
Status ExportToFile(const std::string& archivePath, const std::string& name,
                    const std::string& outputPath);

}  // namespace viv
