#include "matchdata/team_statistics.h"

#include <array>

namespace {

// A column of the grid and the byte of the block it shows, relative to the goals byte.
struct StatColumn {
    const char* title;
    std::int32_t offset;
};

// Columns 2 to 15 in the grid's order, which is not the block's order.
constexpr std::array<StatColumn, 14> kColumns = {{
    {"Goal", 0},
    {"Shot", -2},
    {"SH goal", 6},
    {"Breakaway", 38},
    {"Onetimers", 32},
    {"Onetimer goal", 36},
    {"Faceoff", 14},
    {"Hits", 46},
    {"Penalties", 26},
    {"EN goal", 10},
    {"GP1", 56},
    {"GP2", 57},
    {"GP3", 58},
    {"GOT", 59},
}};
constexpr int kFirstValueColumn = 2;
constexpr int kPowerPlayColumn = 16;
constexpr std::int32_t kPowerPlayGoals = 20;  // "PP" is this word "/" the next one
constexpr std::int32_t kPowerPlays = 18;

// The block's span: from the shots byte to the last goals-by-period byte.
constexpr std::int32_t kBlockStart = -2;
constexpr std::uint32_t kBlockBytes = 62;

std::uint32_t At(std::uint32_t goals, std::int32_t offset) {
    return goals + std::uint32_t(offset);  // wraps like the game's 32-bit addresses
}

}  // namespace

void FillStatGrid(GridModel& grid, GameMemorySource& memory, std::uint32_t homeGoals,
                  std::uint32_t awayGoals, const std::string& homeAbbr,
                  const std::string& awayAbbr) {
    const std::array<std::uint32_t, 2> goals = {homeGoals, awayGoals};
    for (std::uint32_t g : goals)
        memory.Prefetch(At(g, kBlockStart), kBlockBytes);

    grid.Clear();
    grid.SetRowCount(3);
    grid.SetColCount(17);
    grid.SetCells(1, 0, "Team");
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        grid.SetCells(kFirstValueColumn + int(i), 0, kColumns[i].title);
    grid.SetCells(kPowerPlayColumn, 0, "PP");
    grid.SetCells(0, 1, "Home");
    grid.SetCells(0, 2, "Away");
    grid.SetCells(1, 1, homeAbbr);
    grid.SetCells(1, 2, awayAbbr);

    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        for (int team = 0; team < 2; ++team) {
            grid.SetCells(kFirstValueColumn + int(i), 1 + team,
                          std::to_string(ReadByte(memory, At(goals[team], kColumns[i].offset))));
        }
    }
    for (int team = 0; team < 2; ++team) {
        const unsigned scored = ReadWord(memory, At(goals[team], kPowerPlayGoals));
        const unsigned chances = ReadWord(memory, At(goals[team], kPowerPlays));
        grid.SetCells(kPowerPlayColumn, 1 + team,
                      std::to_string(scored) + "/" + std::to_string(chances));
    }
}
