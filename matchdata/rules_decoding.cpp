#include "matchdata/rules_decoding.h"

#include <span>
#include <vector>

#include "gameaccess/hex_conversions.h"

namespace {

using Table = std::span<const char* const>;

constexpr const char* kSkill[] = {"Beginner", "Easy", "Medium", "Difficult"};
constexpr const char* kOnOff09[] = {"Off", "On"};
constexpr const char* kOnOff04[] = {"Off", "On", "Off", "On"};
constexpr const char* kAutoManual[] = {"Auto", "Manual"};
constexpr const char* kSlider[] = {"0", "1", "2", "3", "4", "5", "6", "7"};

enum class Block { Rules, Settings };
enum class Form {
    Word,       // (16-bit value at byte >> shift) AND mask
    Byte,       // (byte >> shift) AND mask
    Difference  // ((byte >> shift) AND mask) - ((other >> shift) AND mask), signed decimal
};

struct Field {
    const char* title;
    Block block;
    Form form;
    std::uint8_t byte;
    std::uint8_t shift;
    std::uint8_t mask;
    Table table;
    std::uint8_t other = 0;  // Difference: the byte taken away
};

constexpr Block R = Block::Rules;
constexpr Block S = Block::Settings;
constexpr Form W = Form::Word;

Field Slider(const char* title, Block block, std::uint8_t byte, std::uint8_t shift) {
    return {title, block, W, byte, shift, 7, kSlider};
}

// Columns in order. The values are written in the decoder's order (see FillRulesGrid), which
// does not change what a cell shows.
const std::vector<Field>& Fields09() {
    static const std::vector<Field> fields = {
        {"Skill Level", R, W, 0, 0, 3, kSkill},
        {"Injury", R, W, 2, 0, 7, kOnOff09},
        {"Hero Rating", R, W, 0, 14, 7, kOnOff09},
        {"Penalties", R, W, 0, 6, 7, kSlider},
        {"Fighting", R, W, 2, 8, 7, kSlider},
        Slider("Game Speed", S, 0, 0),
        Slider("Puck Control", S, 0, 3),
        Slider("Fatigue Effect", S, 0, 7),
        Slider("Injuries", S, 0, 11),
        Slider("Speed Burst", S, 2, 3),
        Slider("Fatigue Recovery", S, 2, 7),
        Slider("Player Acceleration", S, 2, 11),
        Slider("Hitting Power", S, 4, 0),
        Slider("Hitting Difficulty", S, 4, 4),
        Slider("Aggression", S, 4, 12),
        Slider("Poke Effectiveness", S, 6, 0),
        Slider("Shot Accuracy", S, 6, 4),
        Slider("Shot Power", S, 6, 8),
        Slider("Pass Assist", S, 8, 4),
        Slider("Pass Speed", S, 8, 8),
        Slider("Saucer Pass Speed", S, 8, 12),
        Slider("Pass Interceptions", S, 10, 0),
        Slider("Dump Speed", S, 10, 8),
        Slider("Dump Height", S, 10, 12),
        Slider("Soft Dump Speed", S, 12, 0),
        Slider("Soft Dump Height", S, 12, 4),
        Slider("Shot Blocking", S, 14, 12),
        Slider("Hook Effectiveness", S, 16, 0),
        Slider("Goalie Passing", S, 16, 4),
        {"Home Shot Aim", R, Form::Byte, 5, 2, 1, kAutoManual},
        {"Away Shot Aim", R, Form::Byte, 13, 2, 1, kAutoManual},
    };
    return fields;
}

const std::vector<Field>& Fields04() {
    static const std::vector<Field> fields = {
        {"Skill Level", R, W, 0, 0, 3, kSkill},
        // "Injury" and "Hero Rating" overlap in the game's word; each is read on its own.
        {"Injury", R, W, 0, 12, 7, kOnOff04},
        {"Hero Rating", R, W, 0, 13, 7, kOnOff04},
        {"Penalties", R, W, 0, 6, 7, kSlider},
        {"Fighting", R, W, 2, 7, 7, kSlider},
        Slider("Game Speed", S, 0, 0),
        Slider("Puck Control", S, 0, 4),
        Slider("Fatigue Effect", S, 0, 8),
        Slider("Injuries", S, 0, 12),
        Slider("Speed Burst", S, 2, 4),
        Slider("Fatigue Recovery", S, 2, 8),
        Slider("Player Acceleration", S, 2, 12),
        Slider("Hitting Power", S, 4, 0),
        Slider("Hitting Difficulty", S, 4, 4),
        Slider("Aggression", S, 4, 12),
        Slider("Bruise Control", S, 4, 8),
        Slider("Stick Check Effectiveness", S, 6, 0),
        Slider("Shot Accuracy", S, 6, 4),
        Slider("Shot Power", S, 6, 8),
        Slider("Pass Assist", S, 6, 12),
        Slider("Pass Speed", S, 8, 0),
        Slider("Saucer Pass Speed", S, 8, 4),
        Slider("Pass Interceptions", S, 8, 8),
        Slider("Dump Speed", S, 10, 0),
        Slider("Dump Height", S, 10, 4),
        Slider("Soft Dump Speed", S, 10, 8),
        Slider("Soft Dump Height", S, 10, 12),
        Slider("Shot Blocking", S, 14, 4),
        Slider("Hook Effectiveness", S, 14, 8),
        {"Home Shot Aim", R, Form::Byte, 5, 2, 1, kAutoManual},
        {"Away Shot Aim", R, Form::Byte, 9, 2, 1, kAutoManual},
        // The boosts: home nibble minus away nibble, -15 to 15.
        {"Player Boost", R, Form::Difference, 4, 0, 15, {}, 8},
        {"Goalie Boost", R, Form::Difference, 4, 4, 15, {}, 8},
    };
    return fields;
}

unsigned ByteAt(const std::string& bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

// The field's text, or "" when a byte it needs was not delivered.
std::string Decode(const Field& f, const RulesBlocks& blocks) {
    const bool rules = f.block == Block::Rules;
    const std::string& bytes = rules ? blocks.rules : blocks.settings;
    const std::size_t read =
        std::min<std::size_t>(rules ? blocks.rulesRead : blocks.settingsRead, bytes.size());
    std::size_t last = f.byte;
    if (f.form == Form::Word) last = f.byte + 1u;
    if (f.form == Form::Difference) last = std::max(f.byte, f.other);
    if (last >= read) return {};

    if (f.form == Form::Difference) {
        const int home = int((ByteAt(bytes, f.byte) >> f.shift) & f.mask);
        const int away = int((ByteAt(bytes, f.other) >> f.shift) & f.mask);
        return std::to_string(home - away);
    }
    unsigned raw = ByteAt(bytes, f.byte);
    if (f.form == Form::Word) raw |= ByteAt(bytes, f.byte + 1u) << 8;
    const unsigned value = (raw >> f.shift) & f.mask;
    return value < f.table.size() ? f.table[value] : UnknownRulesValue(value);
}

// Clears the grid, writes the names, then the values: the rules fields first (columns 0 to 4,
// the shot aims and the boosts), then the settings fields.
void Fill(GridModel& grid, const std::vector<Field>& fields, const RulesBlocks& blocks) {
    grid.Clear();
    grid.SetRowCount(2);
    grid.SetColCount(int(fields.size()));
    for (std::size_t c = 0; c < fields.size(); ++c)
        grid.SetCells(int(c), 0, fields[c].title);
    for (Block pass : {Block::Rules, Block::Settings}) {
        for (std::size_t c = 0; c < fields.size(); ++c) {
            if (fields[c].block == pass) grid.SetCells(int(c), 1, Decode(fields[c], blocks));
        }
    }
}

}  // namespace

std::string UnknownRulesValue(unsigned value) {
    return "Unkwn#" + BytesToHex(std::string(1, char(value & 0xFF)));
}

void FillRulesGrid09(GridModel& grid, const RulesBlocks& blocks) {
    Fill(grid, Fields09(), blocks);
}

void FillRulesGrid04(GridModel& grid, const RulesBlocks& blocks) {
    Fill(grid, Fields04(), blocks);
}
