#include "gamelog/log_check_reader.h"

#include "gamelog/game_log_reader.h"

bool GameLogCheckReader::ReadLog(WindowRef owner, const std::string& path,
                                 const std::array<GridModel*, 5>& tables,
                                 std::array<std::string, 4>& raw, TLogHeader& header) {
    LogStreams streams;
    // No owner label: reading for the checker changes nothing of the main window.
    const LogReadResult result = ReadGameLog(path, tables, streams, header, nullptr, owner);
    raw = {std::move(streams.RosterDump), std::move(streams.RulesDump),
           std::move(streams.SettingsDump), std::move(streams.RulesHistory)};
    // A log cut short was read as far as it goes, which is not the whole log.
    return result.Ok() && !result.CutShort;
}
