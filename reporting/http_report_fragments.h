#pragma once
// Every text the HTTP report posts: the match identifier, the report's address, and the HTML
// fragments from which the report site builds the match's page. Texts from the game (cells,
// team abbreviations) are HTML-escaped.

#include <string>
#include <string_view>

#include "platform/ui/grid_model.h"

// "[LiveDesk-" user "]-" home "_vs_" away, every blank made "_". The user is the trimmed user
// name, the nick when that is empty, and the nick whenever it begins with "@".
std::string HttpMatchIdentifier(const std::string& userName, const std::string& ircNick,
                                const std::string& homeAbbr, const std::string& awayAbbr);

// The report site's address for one post, both query values percent-encoded.
std::string HttpReportAddress(const std::string& reportHost, const std::string& channel,
                              const std::string& matchIdentifier);

// Why the configured report site cannot be used ("" when it can): it must be set and begin
// with "http://".
std::string ReportHostProblem(const std::string& reportHost);

// &, <, > and " as HTML entities.
std::string HtmlEscape(std::string_view text);

// The header posted at a match's start: time, teams, the summary's title row (every column)
// and the first period.
std::string HttpHeaderFragment(const std::string& startTime, const std::string& homeAbbr,
                               const std::string& awayAbbr, const GridModel& summary);
// A period's row: "2nd Period started" and the like.
std::string HttpPeriodFragment(const std::string& text);
// The summary's last row from its first non-blank cell on; "" when every cell is blank.
std::string HttpEventRow(const GridModel& grid);
// The end: the table closed, the final score and "Game over".
std::string HttpEndFragment(const std::string& finalScore);
