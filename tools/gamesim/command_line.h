#pragma once
// The simulated game's command line (see gamesim_win32.cpp for its use).

#include <cstdint>
#include <string>
#include <vector>

#include "tools/gamesim/game_kinds.h"

namespace gamesim {

struct Options {
    Kind kind = Kind::Nhl09;
    int title = 1;            // which of the kind's two accepted titles the window shows
    std::string windowClass;  // UTF-8; empty: the kind's own class
    std::string scriptPath;   // UTF-8; empty: no script, the data area stays zero
    std::uint32_t stepMs = 1000;
    bool hideTail = false;
    std::string dumpPath;                 // UTF-8; empty: no dump at closing
    std::string installDir;               // empty: the game is not registered as installed
    std::uint32_t windowDelayMs = 0;      // the window shows this long after the start
    bool markBlocks = false;              // the blocks the program writes start as marker bytes
    std::string exh = kExhibitionSuffix;  // the four bytes after the save names, as bytes
};

// Started with no arguments, the simulated game takes them from this file in its working
// folder, one argument to a line: so it can stand in the game's folder as the game's
// executable and be started as the game is, with no command line.
inline constexpr char kOptionsFileName[] = "gamesim_options.txt";
inline constexpr std::size_t kMaxOptionsFileBytes = 64 * 1024;

// The arguments of an options file: each line that is not empty, without its line end.
std::vector<std::string> SplitOptionsFile(const std::string& text);

// The arguments after the program's name. false with a message on an unknown option, a
// missing value or a value out of range.
bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error);

}  // namespace gamesim
