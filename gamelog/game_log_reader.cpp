/*
 * Reads one log file into the caller's tables, header and byte streams. DecodeGameLog handles the
 * bytes and the grid text loader handles the five table sections. Every failure goes through
 * Failed, which beeps once and returns the outcome, so the caller gets a status and no message.
 * Only an unknown version tag shows a box, and the read goes on after it.
 */
#include "gamelog/game_log_reader.h"

#include "gamelog/game_log_bounds.h"
#include "gamelog/game_log_decoder.h"
#include "platform/os/dialogs.h"
#include "platform/os/filesystem.h"
#include "platform/os/text_codec.h"
#include "platform/ui/grid_text_stream.h"

namespace {

LogReadOutcome OutcomeOf(LogDecodeOutcome decoded) {
    switch (decoded) {
        case LogDecodeOutcome::Decoded: return LogReadOutcome::Read;
        case LogDecodeOutcome::TooShort: return LogReadOutcome::TooShort;
        case LogDecodeOutcome::OddLength: return LogReadOutcome::OddLength;
        // A file over the size limit is reported the same way as one that cannot be opened, as
        // LogReadOutcome lists.
        case LogDecodeOutcome::TooLong: return LogReadOutcome::CannotOpen;
        case LogDecodeOutcome::BadDate: return LogReadOutcome::BadDate;
    }
    // Reached only for a value outside the enum's named ones.
    return LogReadOutcome::CannotOpen;
}

LogReadResult Failed(LogReadOutcome outcome, int table = -1) {
    Os().dialogs->Beep();
    return {outcome, table};
}

}  // namespace

LogReadResult ReadGameLog(const std::string& path, const LogTables& tables, LogStreams& streams,
                          TLogHeader& header, LabelModel* ownerLabel, WindowRef owner) {
    for (GridModel* table : tables) {
        // Reset before anything is read, so after a failure each table holds either this log's
        // section or nothing.
        table->SetRowCount(2);
        table->SetColCount(1);
        table->Clear();
    }
    std::optional<std::string> file = ReadWholeFile(path, kMaxLogFileBytes);
    if (!file) return Failed(LogReadOutcome::CannotOpen);
    const std::optional<std::int32_t> tag = LogVersionTagOf(*file);
    if (!tag) return Failed(LogReadOutcome::TooShort);
    if (!KnownLogVersionTag(*tag)) {
        Os().dialogs->ShowBox(owner, "Wrong or old version of fairshift log.", "Warning!",
                              MessageIcon::Warning);
    }
    DecodedGameLog log;
    const LogDecodeOutcome decoded = DecodeGameLog(*file, log);
    if (decoded != LogDecodeOutcome::Decoded) return Failed(OutcomeOf(decoded));
    file.reset();  // twice the size of what was decoded from it, and no longer needed
    if (ownerLabel) {
        ownerLabel->Caption = "Log from " + AnsiToUtf8(log.Header.UserName) + ": " +
                              AnsiToUtf8(ExtractFileName(path));
    }
    header = log.Header;
    for (std::size_t i = 0; i < kLogTableCount; ++i) {
        // The read stops at the first table that fails to load. Earlier tables stay filled, later
        // ones stay reset, and FailedTable gives the index.
        if (!LoadGridFromStream(*tables[i], log.Sections[i], kLogTableLimits)) {
            return Failed(LogReadOutcome::BadTable, int(i));
        }
    }
    streams.RosterDump = std::move(log.Sections[kRosterDumpSection]);
    streams.RulesDump = std::move(log.Sections[kRulesDumpSection]);
    streams.SettingsDump = std::move(log.Sections[kSettingsDumpSection]);
    streams.RulesHistory = std::move(log.Sections[kRulesHistorySection]);
    // CutShort is passed through: a truncated log still counts as Read.
    return {LogReadOutcome::Read, -1, log.CutShort};
}
