/*
 * Builds the setup window's team lists from the team table and maps between list positions and
 * table records. FindTeamRecord looks up a record by its abbreviations.
 */
#include "matchsetup/team_choices.h"

#include <array>

TeamChoices::TeamChoices(const TTeamTable& table) {
    constexpr std::size_t kNone = kTeamTableSize;
    std::array<std::size_t, kTeamTableSize> firstRecord;  // by list identifier
    firstRecord.fill(kNone);
    for (std::size_t record = 0; record < table.size(); ++record) {
        const std::int32_t id = table[record].ListId;
        // Identifiers outside 0 to kTeamTableSize-1 are skipped. Only the first record with an
        // identifier is kept, so a later duplicate never shows.
        if (id < 0 || std::size_t(id) >= firstRecord.size()) continue;
        if (firstRecord[std::size_t(id)] == kNone) firstRecord[std::size_t(id)] = record;
    }
    // Walking the array by identifier puts the names in identifier order whatever the record
    // order. kNone marks identifiers that no record carries.
    for (const std::size_t record : firstRecord) {
        if (record == kNone) continue;
        names_.push_back(table[record].FNME);
        records_.push_back(record);
    }
}

std::optional<std::size_t> TeamChoices::RecordAt(int position) const {
    if (position < 0 || std::size_t(position) >= records_.size()) return std::nullopt;
    return records_[std::size_t(position)];
}

int TeamChoices::PositionOf(std::size_t record) const {
    for (std::size_t position = 0; position < records_.size(); ++position) {
        if (records_[position] == record) return int(position);
    }
    return -1;
}

std::optional<std::size_t> FindTeamRecord(const TTeamTable& table, const std::string& team) {
    if (team.empty()) return std::nullopt;
    for (std::size_t record = 0; record < table.size(); ++record) {
        if (table[record].AABB == team || table[record].ABBR == team) return record;
    }
    return std::nullopt;
}
