// Writes the fuzz target's seeds: for each game, an image that holds everything the decoders
// read (rules, both teams' statistics blocks, both teams' names, the forty players' records and
// a short event list), so that the fuzzer starts from inputs that reach every grid's cells
// instead of growing an image byte by byte. Both with whole and with short reads.
#include <cstdint>
#include <fstream>
#include <string>

#include "matchdata/game_summary.h"

namespace {

// Where each part lies in the image, from its start (the image's address is kBase).
constexpr std::uint32_t kBase = 0x00A00000;
constexpr std::uint32_t kGoals = 0x0100;    // home goals byte; the away one 92 bytes on
constexpr std::uint32_t kTeams = 0x0200;    // the home team's record; the away one follows
constexpr std::uint32_t kPlayers = 0x1200;  // the first of the forty players' records
constexpr std::uint32_t kEvents = 0x1800;   // the event list

struct Game {
    const char* name;
    bool nhl09;
    std::uint32_t teamRecordSize, nameOffset, nameStride, statRecordSize;
};
constexpr Game kGames[] = {{"nhl09", true, 1932, 212, 84, 32},
                           {"nhl2004", false, 1704, 164, 76, 20}};

void PutWord(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes += char(value >> (8 * i) & 0xFF);
}

void PutText(std::string& image, std::uint32_t at, const std::string& text) {
    image.replace(at, text.size() + 1, text + '\0');
}

std::string Image(const Game& game) {
    const std::uint32_t teamsEnd = kTeams + 2 * game.teamRecordSize;
    std::string image(kEvents + 8 * kSummaryRecordBytes, '\0');
    if (teamsEnd > kPlayers) return {};
    // Rules and settings: small values, as a game's settings are.
    for (std::uint32_t i = 0; i < 16; ++i)
        image[i] = char(i % 4);
    // The statistics blocks: a few bytes either side of each goals byte.
    for (std::uint32_t i = 0; i < 62; ++i) {
        image[kGoals - 2 + i] = char(i % 7);
        image[kGoals + 92 - 2 + i] = char(i % 5);
    }
    for (std::uint32_t team = 0; team < 2; ++team) {
        for (std::uint32_t slot = 0; slot < 20; ++slot) {
            const std::uint32_t first =
                kTeams + team * game.teamRecordSize + game.nameOffset + slot * game.nameStride;
            PutText(image, first, "First" + std::to_string(slot));
            PutText(image, first + 16, "Last" + std::to_string(team) + std::to_string(slot));
        }
    }
    for (std::uint32_t player = 0; player < 40; ++player) {
        const std::uint32_t record = kPlayers + player * game.statRecordSize;
        for (std::uint32_t i = 0; i < game.statRecordSize; ++i)
            image[record + i] = char((player + i) % 9);
    }
    // A goal with one assistant, a goal with two, a penalty, a skipped record, the end.
    const unsigned char events[][8] = {
        {12, 30, 0, 0x20, 0, 3, 5, 255},   {2, 5, 1, 0x21, 1, 7, 8, 9},
        {0, 40, 2, 0x80, 0, 11, 0x22, 0},  {1, 1, 3, 0x40, 1, 2, 0, 0},
        {0, 0, 255, 0x26, 1, 4, 255, 255}, {0, 0, 0, 0x00, 0, 0, 0, 0}};
    std::uint32_t at = kEvents;
    for (const auto& event : events) {
        image.replace(at, 8, reinterpret_cast<const char*>(event), 8);
        at += kSummaryRecordBytes;
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    for (const Game& game : kGames) {
        const std::string image = Image(game);
        if (image.empty()) return 1;
        for (const bool shortReads : {false, true}) {
            // Flags: the game and the kind of reads; the addresses are the image's own plus
            // offsets.
            std::string input(1, char((game.nhl09 ? 1 : 0) | (shortReads ? 2 : 0)));
            PutWord(input, kBase);
            for (const std::uint32_t offset : {kGoals, kTeams, kPlayers, kEvents})
                PutWord(input, offset);
            input += image;
            const std::string name =
                folder + "/seed_" + game.name + (shortReads ? "_short" : "_whole");
            if (!(std::ofstream(name, std::ios::binary) << input)) return 1;
        }
    }
    return 0;
}
