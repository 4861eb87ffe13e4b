/*
 * Turns the simulated game's arguments into Options, and an options file into such arguments.
 * ParseCommandLine resets the options, then walks the list: two flags stand alone, and every other
 * name takes the next argument as its value. It stops at the first unknown name, missing value or
 * bad value, with a message in error. SplitOptionsFile gives it a file's lines as the same kind of
 * list.
 */
#include "tools/gamesim/command_line.h"

namespace gamesim {

namespace {

constexpr std::uint32_t kLongestStepMs = 3600000;
constexpr std::uint32_t kLongestWindowDelayMs = 60000;

// Takes 1 to 7 decimal digits only, with no sign or space. Seven digits keep v below 10^7, so the
// uint32 cannot overflow. Zero and anything above longest fail, and value is written only on
// success: "3600000" is a valid step, "3600001" is not.
bool ParseMilliseconds(const std::string& text, std::uint32_t longest, std::uint32_t& value) {
    if (text.empty() || text.size() > 7) return false;
    std::uint32_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + std::uint32_t(c - '0');
    }
    if (v == 0 || v > longest) return false;
    value = v;
    return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error) {
    // Reset first, so nothing from earlier values survives. On failure, the fields set before the
    // bad argument stay set.
    options = Options{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--hide-tail") {
            options.hideTail = true;
            continue;
        }
        if (name == "--mark-blocks") {
            options.markBlocks = true;
            continue;
        }
        // A last argument that is not a flag has no value to take. A name starting with "--" is
        // told it needs one, and anything else is reported as unknown.
        if (i + 1 == args.size()) {
            error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown option " + name;
            return false;
        }
        const std::string& value = args[++i];
        bool good = true;
        if (name == "--game") {
            good = value == "nhl09" || value == "nhl2004";
            // The field is set even when good is false: "--game x" stores Nhl2004, then the parse
            // fails.
            options.kind = value == "nhl09" ? Kind::Nhl09 : Kind::Nhl2004;
        } else if (name == "--title") {
            good = value == "1" || value == "2";
            options.title = value == "2" ? 2 : 1;
        } else if (name == "--class") {
            good = !value.empty();
            options.windowClass = value;
        } else if (name == "--script") {
            options.scriptPath = value;
        } else if (name == "--step-ms") {
            good = ParseMilliseconds(value, kLongestStepMs, options.stepMs);
        } else if (name == "--dump") {
            options.dumpPath = value;
        } else if (name == "--exh") {
            // Only the length is checked, so any four bytes pass. --script and --dump accept any
            // value, even an empty one.
            good = value.size() == 4;
            options.exh = value;
        } else if (name == "--install") {
            good = !value.empty();
            options.installDir = value;
        } else if (name == "--window-delay-ms") {
            good = ParseMilliseconds(value, kLongestWindowDelayMs, options.windowDelayMs);
        } else {
            error = "unknown option " + name;
            return false;
        }
        if (!good) {
            error = "bad value for " + name + ": " + value;
            return false;
        }
    }
    return true;
}

std::vector<std::string> SplitOptionsFile(const std::string& text) {
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start < text.size()) {
        // Splits on LF, drops one CR before it and skips empty lines. A last line with no LF is
        // still taken, and spaces are kept. "a\r\n\r\nb" gives "a" and "b".
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) args.push_back(std::move(line));
        start = end + 1;
    }
    return args;
}

}  // namespace gamesim
