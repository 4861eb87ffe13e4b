/*
 * Writes a match script into the simulated game's memory and reads back the blocks the program
 * writes. ApplyStep takes the actions of one step and maps each field to an offset from
 * TargetOffset and the kind's format. It writes through Put, which zero-pads or cuts to a width
 * and drops writes outside the span. MarkWrittenAreas and DumpWrittenAreas share the two blocks
 * from BlockOf. Marking fills them with a marker byte, so a later dump shows which bytes were
 * written.
 */
#include "tools/gamesim/data_area.h"

#include <algorithm>

#include "tools/gamesim/game_image.h"

namespace gamesim {

namespace {

constexpr std::size_t kNameWidth = 32;
constexpr std::size_t kAbbrWidth = 4;
constexpr std::size_t kPlayerNameWidth = 16;
constexpr std::uint32_t kSlotsPerTeam = 20;

// Writes bytes at offset, padded with zero bytes to width.
void Put(std::span<unsigned char> area, std::size_t offset, const std::string& bytes,
         std::size_t width) {
    // Compares width with the room left rather than computing offset + width, which could wrap. A
    // write that does not fit is dropped whole, not cut. Longer bytes are cut to width, and
    // shorter ones leave zeros after them.
    if (offset > area.size() || width > area.size() - offset) return;
    std::fill_n(area.begin() + std::ptrdiff_t(offset), width, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), width),
                area.begin() + std::ptrdiff_t(offset));
}

// Two upper-case digits per byte, high nibble first: byte 0x0A gives "0A".
std::string Hex(std::span<const unsigned char> bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

}  // namespace

void ApplyStep(const MatchScript& script, std::uint32_t step, Kind kind,
               std::span<unsigned char> dataArea) {
    const KindFormat& format = FormatOf(kind);
    // Looked up once, since the goals, names, teams and stats cases all count from these two
    // offsets.
    const std::uint32_t homeGoals = TargetOffset(kind, Target::HomeGoals);
    const std::uint32_t homeRecord = TargetOffset(kind, Target::HomeTeamRecord);
    // Actions are visited in script order, so a later action for the same step and place leaves
    // its bytes over an earlier one's.
    for (const ScriptAction& action : script.actions) {
        if (action.step != step) continue;
        switch (action.field) {
            case ScriptField::Clock:
                // The clock field is 4 bytes wide, while period and end of game are 1 byte each.
                Put(dataArea, TargetOffset(kind, Target::Clock), LittleEndian(action.first, 4), 4);
                break;
            case ScriptField::Period:
                Put(dataArea, TargetOffset(kind, Target::Period), LittleEndian(action.first, 1), 1);
                break;
            case ScriptField::End:
                Put(dataArea, TargetOffset(kind, Target::EndOfGame), LittleEndian(action.first, 1),
                    1);
                break;
            case ScriptField::Goals:
                Put(dataArea, homeGoals, LittleEndian(action.first, 1), 1);
                Put(dataArea, homeGoals + kAwayGoalsAfterHome, LittleEndian(action.second, 1), 1);
                break;
            case ScriptField::Rules:
                Put(dataArea, TargetOffset(kind, Target::Rules), action.bytes, action.bytes.size());
                break;
            case ScriptField::Settings:
                // The settings lie settingsOffset bytes before the rules.
                Put(dataArea, TargetOffset(kind, Target::Rules) - format.settingsOffset,
                    action.bytes, action.bytes.size());
                break;
            case ScriptField::Quit:
                break;
            case ScriptField::TeamStat: {
                // team times kAwayGoalsAfterHome: team 0 counts from the home goals byte and team
                // 1 from the away one, and offset is added to that.
                const std::uint32_t goals = homeGoals + action.team * kAwayGoalsAfterHome;
                Put(dataArea, goals + std::uint32_t(action.offset), action.bytes,
                    action.bytes.size());
                break;
            }
            case ScriptField::Name: {
                // slot counts from 1, and each slot holds a first and last name of 16 bytes each.
                // Team 1 slot 2 starts at homeRecord + teamRecordSize + playerNameOffset +
                // playerNameStride.
                const std::size_t first = homeRecord + action.team * format.teamRecordSize +
                                          format.playerNameOffset +
                                          (action.slot - 1) * format.playerNameStride;
                Put(dataArea, first, action.name, kPlayerNameWidth);
                Put(dataArea, first + kPlayerNameWidth, action.lastName, kPlayerNameWidth);
                break;
            }
            case ScriptField::PlayerStat: {
                // The home team's slots 1 to 20, then the away team's.
                const std::uint32_t record = action.team * kSlotsPerTeam + action.slot - 1;
                const std::size_t offset = std::size_t(action.offset);
                // An offset past the record is dropped, and bytes running past its end are cut.
                // With a 10-byte record, offset 8 and 4 bytes, only 2 are written.
                if (offset >= format.playerStatRecordSize) break;
                // NHL 2004's record is smaller than a line may say: bytes past it are left out.
                Put(dataArea,
                    TargetOffset(kind, Target::PlayerStats) + record * format.playerStatRecordSize +
                        offset,
                    action.bytes,
                    std::min(action.bytes.size(), format.playerStatRecordSize - offset));
                break;
            }
            case ScriptField::Event:
                // Here slot counts from 0, and each event fills a whole summary record,
                // zero-padded.
                Put(dataArea,
                    TargetOffset(kind, Target::Summary) + action.slot * kSummaryRecordBytes,
                    action.bytes, kSummaryRecordBytes);
                break;
            case ScriptField::Home:
            case ScriptField::Away: {
                // team 0 of Home uses homeRecord, and Away is one teamRecordSize further.
                const std::size_t record =
                    homeRecord + (action.field == ScriptField::Away ? format.teamRecordSize : 0);
                // NHL 2004's abbreviation lies inside the name's 32 bytes: the name ends there.
                Put(dataArea, record, action.name,
                    std::min<std::size_t>(kNameWidth, format.abbrOffset));
                Put(dataArea, record + format.abbrOffset, action.abbr, kAbbrWidth);
                break;
            }
        }
    }
}

std::string DumpWrittenAreas(std::span<const unsigned char> dataArea) {
    std::string dump;
    const auto line = [&](const char* name, Area area) {
        const AreaBlock& block = BlockOf(area);
        // A block that does not fit in dataArea gives no line at all, rather than part of one.
        if (block.offset + block.size > dataArea.size()) return;
        dump += name;
        dump += '=';
        dump += Hex(dataArea.subspan(block.offset, block.size));
        dump += "\r\n";
    };
    line("IpAdress", Area::IpAddress);
    line("DefaultTeams", Area::DefaultTeams);
    return dump;
}

void MarkWrittenAreas(std::span<unsigned char> dataArea) {
    for (Area area : {Area::IpAddress, Area::DefaultTeams}) {
        const AreaBlock& block = BlockOf(area);
        // Blocks that do not fit are skipped, as in the dump, so the two functions cover the same
        // bytes.
        if (block.offset + block.size > dataArea.size()) continue;
        std::fill_n(dataArea.begin() + std::ptrdiff_t(block.offset), block.size,
                    kWrittenAreaMarker);
    }
}

}  // namespace gamesim
