/*
 * Builds the texts the HTTP report posts: the match identifier and report address from names and
 * settings, a check of the configured report host, and HTML table fragments made from a
 * GridModel's cells. The header fragment opens a table and leaves it open with the first period's
 * row, period and event rows add rows to it, and the end fragment closes it. Team abbreviations,
 * the final score and cell texts pass through HtmlEscape; the period text is inserted as given.
 */
#include "reporting/http_report_fragments.h"

#include "gameaccess/file_routines.h"
#include "reporting/http_form_post.h"

namespace {

// Trims only the ' ' character; an empty or all-blank text gives "". Example: "  ab c " gives "ab
// c".
std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Cell(const std::string& text) {
    return "<td>" + HtmlEscape(text) + "</td>";
}

}  // namespace

std::string HttpMatchIdentifier(const std::string& userName, const std::string& ircNick,
                                const std::string& homeAbbr, const std::string& awayAbbr) {
    // Order matters: a blank name falls back to the nick, and then a nick beginning with '@'
    // replaces any name. Example: name "Jo Do" and nick "@op" give "[LiveDesk-@op]-...".
    std::string user = TrimBlanks(userName);
    if (user.empty()) user = ircNick;
    if (!ircNick.empty() && ircNick.front() == '@') user = ircNick;
    // The replacement covers the abbreviations too, so "Jo Do", "NY R" and "BOS" give
    // "[LiveDesk-Jo_Do]-NY_R_vs_BOS".
    return ReplaceAll("[LiveDesk-" + user + "]-" + homeAbbr + "_vs_" + awayAbbr, " ", "_");
}

std::string HttpReportAddress(const std::string& reportHost, const std::string& channel,
                              const std::string& matchIdentifier) {
    // reportHost is joined as written, which is why ReportHostProblem refuses a trailing slash.
    // Example: channel "#a b" is sent as "%23a%20b".
    return reportHost +
           "/files/reports/sethhtpreport.php?channel=" + PercentEncodeQueryValue(channel) +
           "&match=" + PercentEncodeQueryValue(matchIdentifier);
}

std::string ReportHostProblem(const std::string& reportHost) {
    if (reportHost.empty()) return "No report site is configured (ReportHost in the settings file)";
    HttpUrl url;
    if (!ParseHttpUrl(reportHost, url) || url.target != "/" || reportHost.back() == '/')
        return "The report site (ReportHost) must be http:// followed by a host name";
    return "";
}

std::string HtmlEscape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HttpHeaderFragment(const std::string& startTime, const std::string& homeAbbr,
                               const std::string& awayAbbr, const GridModel& summary) {
    std::string text = startTime +
                       "<br><br>NHL Report Bot<br><br><font color=\"red\">NHL 09 Game on</font>"
                       "<br><br>" +
                       HtmlEscape(homeAbbr) + " vs " + HtmlEscape(awayAbbr) +
                       "<br><table border=\"1\"><tr>";
    // One cell per column of row 0.
    for (int col = 0; col < summary.ColCount(); ++col)
        text += Cell(summary.Cells(col, 0));
    return text + "</tr>" + HttpPeriodFragment("1st Period started");
}

std::string HttpPeriodFragment(const std::string& text) {
    return "<tr><td><font color=\"red\">" + text + "</font></td></tr>";
}

std::string HttpEventRow(const GridModel& grid) {
    std::string row = "<tr>";
    std::string seen;
    bool written = false;
    const int last = grid.RowCount() - 1;
    for (int col = 0; col < grid.ColCount(); ++col) {
        const std::string& cell = grid.Cells(col, last);
        seen += cell;
        // seen holds every cell so far, so cells are skipped only until the first non-blank one;
        // blank cells after it are kept. Example: " ", "3", " " gives "<tr><td>3</td><td>
        // </td></tr>".
        if (TrimBlanks(seen).empty()) continue;
        row += Cell(cell);
        written = true;
    }
    return written ? row + "</tr>" : "";
}

std::string HttpEndFragment(const std::string& finalScore) {
    return "</table><br>Final score: " + HtmlEscape(finalScore) +
           "<br><br><font color=\"red\">Game over</font>";
}
