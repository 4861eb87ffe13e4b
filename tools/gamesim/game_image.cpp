/*
 * Builds the bytes planted into the simulated game's image. Each pattern in a kind's table is
 * turned from hex text into bytes, and its X run is filled with the little-endian address of the
 * data-area block it targets, or with the exhibition suffix text. The patterns are laid out at
 * fixed strides from the code offset. TargetOffset finds a target's block through kDataAreas,
 * TargetAddress adds the image base and data offset, and BuildImage lays the placements over a
 * zero-filled span of kImageSpan bytes.
 */
#include "tools/gamesim/game_image.h"

#include <cstdlib>

namespace gamesim {

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Only called on characters that IsHexDigit accepted; for letters, OR-ing 0x20 turns 'A'-'F' into
// 'a'-'f', so 'B' becomes 'b' and gives 11.
int HexValue(char c) {
    if (c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The byte written for every wildcard pair that is not a filled X pair.
constexpr char kFiller = '\x90';

}  // namespace

std::string LittleEndian(std::uint32_t value, std::size_t width) {
    std::string bytes(width, '\0');
    // With a width above 4, the extra bytes stay zero; for example 0x01404000 with width 4 gives
    // 00 40 40 01.
    for (std::size_t i = 0; i < width && i < 4; ++i) {
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

const AreaBlock& BlockOf(Area area) {
    for (const AreaBlock& block : kDataAreas) {
        if (block.area == area) return block;
    }
    std::abort();  // every Area has its row in kDataAreas
}

std::uint32_t TargetOffset(Kind kind, Target target) {
    switch (target) {
        case Target::Rules:
            // The rules block lies settingsOffset past the settings block's start: for NHL 09,
            // 0x3000 + 100 = 0x3064.
            return BlockOf(Area::RulesSettings).offset + FormatOf(kind).settingsOffset;
        case Target::Summary:
            return BlockOf(Area::Summary).offset;
        case Target::IpAddress:
            return BlockOf(Area::IpAddress).offset;
        case Target::EndOfGame:
            return BlockOf(Area::EndOfGame).offset;
        case Target::HomeTeamRecord:
            return BlockOf(Area::TeamRecords).offset;
        case Target::PlayerStats:
            return BlockOf(Area::PlayerStats).offset;
        case Target::Period:
            return BlockOf(Area::Period).offset;
        case Target::Clock:
            return BlockOf(Area::Clock).offset;
        case Target::HomeTeamId:
            return BlockOf(Area::HomeTeamId).offset;
        case Target::HomeGoals:
            // 0x200 + 16 = 0x210 in the data area.
            return BlockOf(Area::TeamStats).offset + kHomeGoalsInTeamStats;
        case Target::DefaultTeams:
            return BlockOf(Area::DefaultTeams).offset;
        // The suffix falls through to the abort, so callers must handle it before asking for an
        // offset, as CaptureOf and CodePlacements do.
        case Target::ExhibitionSuffix:
            break;
    }
    std::abort();  // the suffix is text, not a place
}

std::uint32_t TargetAddress(Kind kind, Target target) {
    // For example, Summary gives 0x400000 + 0x1000000 + 0x4000 = 0x1404000.
    return kImageBase + kDataOffset + TargetOffset(kind, target);
}

std::string PatternBytes(const std::string& patternText, const std::string& capture) {
    std::string bytes;
    std::size_t captured = 0;
    // Each pair of characters yields one byte, so the result is half the text's length, and a
    // trailing odd character is dropped. X pairs take capture bytes in order, and once the capture
    // runs out they get filler, like the NN, MM and LL pairs.
    for (std::size_t i = 0; i + 1 < patternText.size(); i += 2) {
        const char a = patternText[i];
        const char b = patternText[i + 1];
        if (IsHexDigit(a) && IsHexDigit(b)) {
            bytes += char(HexValue(a) * 16 + HexValue(b));
        } else if ((a == 'X' || a == 'x') && captured < capture.size()) {
            bytes += capture[captured++];
        } else {
            bytes += kFiller;
        }
    }
    return bytes;
}

std::string CaptureOf(Kind kind, Target target) {
    if (target == Target::ExhibitionSuffix) return kExhibitionSuffix;
    return LittleEndian(TargetAddress(kind, target), 4);
}

std::vector<Placement> CodePlacements(Kind kind, const std::string& exhibitionSuffix) {
    std::vector<Placement> placements;
    // Pattern i lies at kCodeOffset + kPatternSkew + i * kPatternStride; the third pattern (i = 2)
    // lies at 0x400000 + 0x1F3 + 0x10000 = 0x4101F3.
    std::uint32_t offset = kCodeOffset + kPatternSkew;
    for (const CodePattern& pattern : FormatOf(kind).patterns) {
        // For the suffix target, the caller's text takes the place of the kExhibitionSuffix that
        // CaptureOf would return.
        const std::string capture = pattern.target == Target::ExhibitionSuffix
                                        ? exhibitionSuffix
                                        : CaptureOf(kind, pattern.target);
        placements.push_back({offset, PatternBytes(pattern.text, capture)});
        offset += kPatternStride;
    }
    return placements;
}

std::string BuildImage(Kind kind) {
    // Placement offsets are used directly as indices into this string, and each replace keeps the
    // length, so the bytes are overwritten in place.
    std::string image(kImageSpan, '\0');
    for (const Placement& p : CodePlacements(kind))
        image.replace(p.offset, p.bytes.size(), p.bytes);
    return image;
}

}  // namespace gamesim
