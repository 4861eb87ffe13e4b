#pragma once
// The team lists of the online match setup window, made from the team table: the team names in
// the order of their list identifiers (0 to 161), each identifier once, shown by the first
// record that carries it. A position of the lists is not a record index of the table when the
// identifiers are not the record indexes, so the lists keep which record each position shows.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "matchdata/team_table.h"

class TeamChoices {
  public:
    TeamChoices() = default;
    explicit TeamChoices(const TTeamTable& table);

    const std::vector<std::string>& Names() const { return names_; }
    // The record shown at position; nullopt for no selection (-1) or a position past the list.
    std::optional<std::size_t> RecordAt(int position) const;
    // The position that shows record; -1 when the record is not listed.
    int PositionOf(std::size_t record) const;

  private:
    std::vector<std::string> names_;
    std::vector<std::size_t> records_;
};

// The first record whose AABB, or else whose ABBR, is exactly team (letter case counts);
// nullopt when none is, and for an empty team text, which names no team.
std::optional<std::size_t> FindTeamRecord(const TTeamTable& table, const std::string& team);
