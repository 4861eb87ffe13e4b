/*
 * Gathers the roster entries for a match's two teams from two database files, the base and the
 * save, in a fixed order of passes. ReadTeamIds finds the team ids in the base, and ReadPlayers
 * then creates entries from each file's ROST table and sets their PlayerId from PLAY. After
 * IndexPlayerIds, ReadRatingsAndBodies fills position, ratings and body data from each file in
 * turn, so the save's values replace the base's for the same PlayerId. Each ReadRatingsAndBodies
 * call deletes its file once reading is done.
 */
#include "matchdata/roster_sources.h"

#include <unordered_map>

#include "matchdata/tdb_reader.h"
#include "platform/os/filesystem.h"
#include "platform/os/text_codec.h"

namespace {

// Byte lengths passed to TdbReader::Text for the two abbreviation fields and, by game kind, for
// the body names.
constexpr std::size_t kAabbRead = 32;
constexpr std::size_t kAbbrRead = 40;
constexpr std::size_t kNameRead09 = 248;
constexpr std::size_t kNameRead04 = 128;
// Added to the stored ratings and to AGGR for display; the penalty resistance shown is 99 minus
// the stored PENA.
constexpr std::int64_t kRatingShift = 50;
constexpr std::int64_t kPenaltyTop = 99;

// Field names in rating slot order 1 to 17, which is the order of Ratings and of the roster grid's
// columns 4 to 20 before kSlotOfColumn swaps slots 8 and 9.
const char* const kSkaterSlots[17] = {"SPEE", "PASS", "ENDU", "AGIL", "ACCE", "SPOW",
                                      "WPOW", "WACC", "SACC", "CHKG", "DEKG", "BALA",
                                      "PUCK", "FACE", "HERO", "TOUG", "POTE"};
// Goalie fields fill the same 17 slots and match the second half of each of the roster grid's
// titles.
const char* const kGoalieSlots[17] = {"SPEE", "PASS", "ENDU", "AGIL", "5HOL", "GSH_",
                                      "GSL_", "SSH_", "SSL_", "POKE", "REBC", "INTE",
                                      "POKE", "BRKA", "CONS", "TOUG", "POTE"};

struct SourceTables {
    const char* skaters;
    const char* goalies;
    const char* bodies;
    bool readBodies;
};

// Values shown as decimal text are computed in 64 bits: crafted values cannot overflow.
std::string Decimal(std::int64_t value) {
    return std::to_string(value);
}

// The entry list with its two joins kept in indexes, so that neither is quadratic.
class RosterList {
  public:
    std::vector<TRosterEntry> entries;

    // Finds the entry by INDX or appends a new one, so a save ROST record for an INDX already read
    // from the base reuses that entry.
    TRosterEntry& ByPlayerIndexOrNew(std::int32_t playerIndex) {
        const auto found = byPlayerIndex_.find(playerIndex);
        if (found != byPlayerIndex_.end()) return entries[found->second];
        // The map holds a position, not an address, so later appends that move entries leave it
        // valid; the returned reference lasts only until the next append.
        byPlayerIndex_[playerIndex] = entries.size();
        entries.emplace_back().PlayerIndex = playerIndex;
        return entries.back();
    }
    TRosterEntry* ByPlayerIndex(std::int32_t playerIndex) {
        const auto found = byPlayerIndex_.find(playerIndex);
        return found == byPlayerIndex_.end() ? nullptr : &entries[found->second];
    }
    // Every entry with this PlayerId, in list order; valid once the ids are final.
    const std::vector<std::size_t>& ByPlayerId(std::int32_t playerId) {
        static const std::vector<std::size_t> none;
        const auto found = byPlayerId_.find(playerId);
        return found == byPlayerId_.end() ? none : found->second;
    }
    // Clears any earlier index, so each id then lists every entry holding it at this call, in list
    // order.
    void IndexPlayerIds() {
        byPlayerId_.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            byPlayerId_[entries[i].PlayerId].push_back(i);
        }
    }

  private:
    std::unordered_map<std::int32_t, std::size_t> byPlayerIndex_;
    std::unordered_map<std::int32_t, std::vector<std::size_t>> byPlayerId_;
};

struct TeamIds {
    std::uint8_t home = 0;
    std::uint8_t away = 0;
};

// Scans STEA records 0 to lastTeamIndex inclusive; a team that is not found keeps id 0.
std::optional<TeamIds> ReadTeamIds(const GameLibraries& libraries, const std::string& path,
                                   const RosterMatch& match) {
    TdbReader db(libraries, path);
    if (!db.IsOpen()) return std::nullopt;
    const bool nhl09 = match.gameKind == "NHL09";
    TeamIds ids;
    for (std::int32_t i = 0; i <= match.lastTeamIndex; ++i) {
        // NHL 09 compares both AABB and ABBR with the abbreviations, while NHL 2004 compares only
        // ABBR.
        const std::string first =
            nhl09 ? db.Text("STEA", "AABB", i, kAabbRead, TdbReader::Start::Blanks) : "";
        const std::string second = db.Text("STEA", "ABBR", i, kAbbrRead, TdbReader::Start::Blanks);
        // NHL 09 takes the team id from the TEAM table's INDX at the same record number, and NHL
        // 2004 takes it from STEA's own INDX.
        const std::int32_t teamId =
            nhl09 ? db.Integer("TEAM", "INDX", i) : db.Integer("STEA", "INDX", i);
        // Each matching record overwrites the id, so the last match in the scan wins.
        if (first == match.homeAbbr || second == match.homeAbbr) ids.home = std::uint8_t(teamId);
        if (first == match.awayAbbr || second == match.awayAbbr) ids.away = std::uint8_t(teamId);
    }
    db.Close();
    return ids;
}

bool ReadPlayers(const GameLibraries& libraries, const std::string& path, const TeamIds& ids,
                 const RosterMatch& match, RosterList& list) {
    TdbReader db(libraries, path);
    if (!db.IsOpen()) return false;
    const auto counts = db.RecordCounts({"ROST", "PLAY"});
    for (std::int32_t r = 0; r < counts.at("ROST"); ++r) {
        const std::int32_t team = db.Integer("ROST", "TEAM", r);
        if (team != ids.home && team != ids.away) continue;
        TRosterEntry& entry = list.ByPlayerIndexOrNew(db.Integer("ROST", "INDX", r));
        const bool home = team == ids.home;
        // Home is tested first, so when both ids are equal the player counts as home.
        entry.TeamId = home ? ids.home : ids.away;
        entry.TeamAbbr = home ? match.homeAbbr : match.awayAbbr;
    }
    // PLAY records whose INDX is on neither roster are skipped, and a later file's PLAY record
    // replaces the PlayerId.
    for (std::int32_t r = 0; r < counts.at("PLAY"); ++r) {
        TRosterEntry* entry = list.ByPlayerIndex(db.Integer("PLAY", "INDX", r));
        if (!entry) continue;
        entry->PlayerId = db.Integer("PLAY", "ID__", r);
        entry->IdText = Decimal(entry->PlayerId);
    }
    db.Close();
    return true;
}

// Each of the 17 fields is widened to 64 bits before the shift of 50 is added, so a stored 30
// shows 80.
void ReadSlots(TdbReader& db, const char* table, const char* const (&fields)[17], std::int32_t r,
               std::array<std::string, 17>& slots) {
    for (std::size_t s = 0; s < 17; ++s) {
        slots[s] = Decimal(std::int64_t(db.Integer(table, fields[s], r)) + kRatingShift);
    }
}

bool ReadRatingsAndBodies(const GameLibraries& libraries, const std::string& path,
                          const SourceTables& tables, std::size_t nameRead, RosterList& list) {
    TdbReader db(libraries, path);
    if (!db.IsOpen()) return false;
    const auto counts = db.RecordCounts({tables.skaters, tables.goalies, tables.bodies});
    for (std::int32_t r = 0; r < counts.at(tables.skaters); ++r) {
        const std::int32_t indx = db.Integer(tables.skaters, "INDX", r);
        // The skater table's INDX is joined to PlayerId, not to PlayerIndex.
        const auto& matches = list.ByPlayerId(indx);
        if (matches.empty()) continue;
        TRosterEntry read;
        ReadSlots(db, tables.skaters, kSkaterSlots, r, read.Ratings);
        const auto field = [&](const char* name) {
            return std::int64_t(db.Integer(tables.skaters, name, r));
        };
        // For example, a stored PENA of 20 shows 79, and an AGGR of 10 shows 60.
        read.PenaltyResistance = Decimal(kPenaltyTop - field("PENA"));
        read.Aggressiveness = Decimal(field("AGGR") + kRatingShift);
        read.DefenseOffense = Decimal(field("ODBI"));
        read.PassCarry = Decimal(field("PCBI"));
        read.ShotPass = Decimal(field("SPBI"));
        for (std::size_t i : matches) {
            TRosterEntry& e = list.entries[i];
            e.Position = "Player";
            e.IdText = Decimal(indx);
            e.Ratings = read.Ratings;
            e.PenaltyResistance = read.PenaltyResistance;
            e.Aggressiveness = read.Aggressiveness;
            e.DefenseOffense = read.DefenseOffense;
            e.PassCarry = read.PassCarry;
            e.ShotPass = read.ShotPass;
        }
    }
    // Goalies are read after skaters, so an id found in both tables ends as a goalie, with its
    // five skater-only texts set to "-".
    for (std::int32_t r = 0; r < counts.at(tables.goalies); ++r) {
        const std::int32_t indx = db.Integer(tables.goalies, "INDX", r);
        const auto& matches = list.ByPlayerId(indx);
        if (matches.empty()) continue;
        std::array<std::string, 17> slots;
        ReadSlots(db, tables.goalies, kGoalieSlots, r, slots);
        for (std::size_t i : matches) {
            TRosterEntry& e = list.entries[i];
            e.Position = "Goalie";
            e.IdText = Decimal(indx);
            e.Ratings = slots;
            e.PenaltyResistance = e.Aggressiveness = e.DefenseOffense = e.PassCarry = e.ShotPass =
                "-";
        }
    }
    // With readBodies false, as for the NHL 2004 save, names, height and weight stay as the base
    // set them, and an entry the base never named keeps empty names.
    const std::int32_t bodies = tables.readBodies ? counts.at(tables.bodies) : 0;
    for (std::int32_t r = 0; r < bodies; ++r) {
        const std::int32_t indx = db.Integer(tables.bodies, "INDX", r);
        const auto& matches = list.ByPlayerId(indx);
        if (matches.empty()) continue;
        // Upper-cased here so that the roster grid's upper-cased lookup can match these names.
        const std::string lnme = UpperAscii(db.Text(tables.bodies, "LNME", r, nameRead));
        const std::string fnme = UpperAscii(db.Text(tables.bodies, "FNME", r, nameRead));
        const std::int32_t heig = db.Integer(tables.bodies, "HEIG", r);
        const std::int32_t weig = db.Integer(tables.bodies, "WEIG", r);
        for (std::size_t i : matches) {
            TRosterEntry& e = list.entries[i];
            e.LNME = lnme;
            e.FNME = fnme;
            e.HEIG = heig;
            e.WEIG = weig;
            e.IdText = Decimal(indx);
        }
    }
    db.Close();
    // The file is deleted only after every table has been read and the reader closed.
    DeleteFileAt(path);
    return true;
}

}  // namespace

std::optional<std::vector<TRosterEntry>> ReadRosterSources(const GameLibraries& libraries,
                                                           const std::string& basePath,
                                                           const std::string& savePath,
                                                           const RosterMatch& match) {
    const std::optional<TeamIds> ids = ReadTeamIds(libraries, basePath, match);
    if (!ids) return std::nullopt;
    RosterList list;
    if (!ReadPlayers(libraries, basePath, *ids, match, list)) return std::nullopt;
    if (!ReadPlayers(libraries, savePath, *ids, match, list)) return std::nullopt;
    // Runs once both rosters are read, because ReadRatingsAndBodies joins on the final PlayerIds.
    list.IndexPlayerIds();

    const bool nhl09 = match.gameKind == "NHL09";
    const std::size_t nameRead = nhl09 ? kNameRead09 : kNameRead04;
    const SourceTables base = {"SPAI", "SGAI", "SPBT", true};
    // The NHL 09 save uses the same tables as the base; the NHL 2004 save uses its own tables and
    // has no body pass.
    const SourceTables save = nhl09 ? base : SourceTables{"CPAI", "CGAI", "CPBT", false};
    if (!ReadRatingsAndBodies(libraries, basePath, base, nameRead, list)) return std::nullopt;
    if (!ReadRatingsAndBodies(libraries, savePath, save, nameRead, list)) return std::nullopt;
    return std::move(list.entries);
}
