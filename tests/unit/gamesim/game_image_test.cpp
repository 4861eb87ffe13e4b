/*
 * Checks the simulator's game image for both game kinds: BuildImage lays code patterns at their
 * placements, each capturing the address of a target in the data region, and the data blocks must
 * neither overlap nor be too small for what each kind's layout reads. Match scripts are then
 * played with ApplyStep, which writes into a data area that is read back either at target offsets
 * or, through a fake game process, at the addresses the same patterns capture in a snapshot. Steps
 * are applied in order because a later step overwrites what an earlier one wrote. The dump and
 * marker functions show what was written to the two blocks they cover.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gameaccess/game_access.h"
#include "gameaccess/pattern_search.h"
#include "tests/unit/support/fake_game_process.h"
#include "tools/gamesim/data_area.h"
#include "tools/gamesim/game_image.h"

namespace {

using namespace gamesim;

const Kind kKinds[] = {Kind::Nhl09, Kind::Nhl2004};

TEST(GameImage, EveryPatternIsFoundAtItsPlaceWithItsCapture) {
    for (const Kind kind : kKinds) {
        const std::string image = BuildImage(kind);
        ASSERT_EQ(image.size(), kImageSpan);
        const std::vector<Placement> placements = CodePlacements(kind);
        const std::vector<CodePattern>& patterns = FormatOf(kind).patterns;
        // Each kind has twelve placements, and patterns[i] belongs to placements[i], so both lists
        // must keep the same order.
        ASSERT_EQ(placements.size(), 12u);
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            TPattern record;
            // FindPattern returns the offset where the pattern matches, which must be exactly
            // where the image put that code.
            EXPECT_EQ(FindPattern(image, patterns[i].text, record),
                      std::int32_t(placements[i].offset))
                << patterns[i].text;
            // The exhibition suffix's capture is checked as hex text in X; every other capture is
            // an address that must equal its target's.
            if (patterns[i].target == Target::ExhibitionSuffix) {
                EXPECT_EQ(record.X, "2E657868");  // ".exh"
            } else {
                EXPECT_EQ(std::uint32_t(record.XasAddr), TargetAddress(kind, patterns[i].target))
                    << patterns[i].text;
            }
        }
    }
}

TEST(GameImage, RegionsAndBlocksDoNotOverlap) {
    for (const Kind kind : kKinds) {
        const std::vector<Placement> placements = CodePlacements(kind);
        // Placements are in rising order: each starts at or after kCodeOffset and ends before the
        // next one, the last before the data region at kDataOffset.
        for (std::size_t i = 0; i < placements.size(); ++i) {
            EXPECT_GE(placements[i].offset, kCodeOffset);
            const std::uint32_t end =
                std::uint32_t(placements[i].offset + placements[i].bytes.size());
            EXPECT_LE(end, i + 1 < placements.size() ? placements[i + 1].offset : kDataOffset);
        }
    }
    // After the code come the data region, then the hidden tail, which must start inside the
    // image.
    EXPECT_LE(kDataOffset + kDataSize, kHiddenTailOffset);
    EXPECT_LT(kHiddenTailOffset, kImageSpan);
    // Data areas are sorted and disjoint, and with offsets counted from the data region they end
    // within kDataSize.
    for (std::size_t i = 0; i + 1 < kDataAreas.size(); ++i) {
        EXPECT_LE(kDataAreas[i].offset + kDataAreas[i].size, kDataAreas[i + 1].offset);
    }
    EXPECT_LE(kDataAreas.back().offset + kDataAreas.back().size, kDataSize);
}

// What each game's layout needs of its block, as the program will read it.
TEST(GameImage, EachGamesLayoutFitsItsBlocks) {
    for (const Kind kind : kKinds) {
        const KindFormat& f = FormatOf(kind);
        // True only when the whole range from from to from + bytes lies in the area's block, both
        // ends checked.
        const auto fits = [&](Area area, std::uint32_t from, std::uint32_t bytes) {
            const AreaBlock& block = BlockOf(area);
            return from >= block.offset && from + bytes <= block.offset + block.size;
        };
        // The 16 rules bytes and the 18 settings bytes settingsOffset before them share one block;
        // these are the lengths the rules and settings script lines allow.
        const std::uint32_t rules = TargetOffset(kind, Target::Rules);
        EXPECT_TRUE(fits(Area::RulesSettings, rules, 16));
        EXPECT_TRUE(fits(Area::RulesSettings, rules - f.settingsOffset, 18));
        // The roster copy of a game log spans both team records up to the settings block.
        EXPECT_GE(rules - f.settingsOffset,
                  TargetOffset(kind, Target::HomeTeamRecord) + 2 * f.teamRecordSize);
        const std::uint32_t goals = TargetOffset(kind, Target::HomeGoals);
        // The span starts two bytes before home goals, the lowest teamstat offset, and runs past
        // the away goals byte kAwayGoalsAfterHome further on, covering the away team's statistics.
        EXPECT_TRUE(fits(Area::TeamStats, goals - 2, kAwayGoalsAfterHome + 62));
        // Home and away records lie back to back, the away one teamRecordSize after the home one.
        EXPECT_TRUE(fits(Area::TeamRecords, TargetOffset(kind, Target::HomeTeamRecord),
                         2 * f.teamRecordSize));
        // Slot 20 has index 19 and each name takes 32 bytes, so the last name must end inside the
        // record.
        EXPECT_LE(f.playerNameOffset + 19 * f.playerNameStride + 32, f.teamRecordSize);
        // Forty statistics records: slots 1 to 20 of home, then of away, so away slot 20 is record
        // 39.
        EXPECT_TRUE(fits(Area::PlayerStats, TargetOffset(kind, Target::PlayerStats),
                         40 * f.playerStatRecordSize));
        EXPECT_TRUE(fits(Area::DefaultTeams, TargetOffset(kind, Target::DefaultTeams), 5));
        EXPECT_TRUE(fits(Area::IpAddress, TargetOffset(kind, Target::IpAddress), 15));
        // An event line's index counts 8-byte steps from the start of this block, as the reads
        // further down show.
        EXPECT_TRUE(fits(Area::Summary, TargetOffset(kind, Target::Summary),
                         kSummaryRecords * kSummaryRecordBytes));
    }
}

// The match data lines: team statistics from the goals byte, names and statistics by slot,
// summary records by index, each where the program reads it.
TEST(StepPlayer, WritesTheMatchDataOfEachSlot) {
    MatchScript script;
    std::string error;
    ASSERT_TRUE(
        ParseMatchScript("0 teamstat home -2 0C\n"
                         "0 teamstat away 58 0102\n"
                         "0 name home 1 Nicklas Lidstrom\n"
                         "0 name away 20 Jean-Sebastien16 -\n"
                         "0 playerstat home 1 0 8D0E\n"
                         "0 playerstat away 20 13 C023A1\n"
                         "0 playerstat away 20 19 0102030405060708090A0B0C0D\n"
                         "0 event 0 130A00200001FFFF\n"
                         "0 event 1024 0102030405060708\n"
                         "1 name home 1 Ty -\n",
                         script, error))
        << error;
    for (const Kind kind : kKinds) {
        const KindFormat& f = FormatOf(kind);
        // Filling with 0xEE makes every byte no step wrote read as 0xEE, so an expected 0xEE
        // proves a write stopped there.
        std::vector<unsigned char> area(kDataSize, 0xEE);
        // Only step 0's actions are applied here; step 1's name waits for the later call.
        ApplyStep(script, 0, kind, area);
        // plus is unsigned, so std::uint32_t(-2) wraps and the sum lands two bytes before the
        // target.
        const auto at = [&](Target target, std::uint32_t plus, std::size_t count) {
            const std::uint32_t from = TargetOffset(kind, target) + plus;
            return std::string(area.begin() + from, area.begin() + from + count);
        };
        EXPECT_EQ(at(Target::HomeGoals, std::uint32_t(-2), 1), "\x0C");
        // Away offsets count from the away goals byte, kAwayGoalsAfterHome past home goals, so
        // offset 58 gets both bytes there.
        EXPECT_EQ(at(Target::HomeGoals, kAwayGoalsAfterHome + 58, 2), "\x01\x02");
        const std::uint32_t names = f.playerNameOffset;
        // A name is a 16-byte first name and a 16-byte last name, each padded with zeros.
        EXPECT_EQ(at(Target::HomeTeamRecord, names, 32),
                  std::string("Nicklas\0\0\0\0\0\0\0\0\0Lidstrom\0\0\0\0\0\0\0\0", 32));
        // A first name of exactly 16 bytes fills its field with no zero after it, "-" leaves the
        // last name all zeros, and the 33rd byte keeps its 0xEE.
        EXPECT_EQ(
            at(Target::HomeTeamRecord, f.teamRecordSize + names + 19 * f.playerNameStride, 33),
            "Jean-Sebastien16" + std::string(16, '\0') + "\xEE");
        // Hex bytes land in the order given, and the untouched third byte stays 0xEE.
        EXPECT_EQ(at(Target::PlayerStats, 0, 3), "\x8D\x0E\xEE");
        const std::uint32_t last = 39 * f.playerStatRecordSize;
        EXPECT_EQ(at(Target::PlayerStats, last + 13, 3), "\xC0\x23\xA1");
        // Bytes past a record are left out: NHL 2004's records have 20 bytes.
        EXPECT_EQ(at(Target::PlayerStats, last + 19, 1), "\x01");
        EXPECT_EQ(at(Target::PlayerStats, last + 20, 1), kind == Kind::Nhl09 ? "\x02" : "\xEE");
        EXPECT_EQ(at(Target::Summary, 0, 8), std::string("\x13\x0A\x00\x20\x00\x01\xFF\xFF", 8));
        // Event 1024, the highest index, sits 8 * 1024 bytes into the summary.
        EXPECT_EQ(at(Target::Summary, 8 * 1024, 8), "\x01\x02\x03\x04\x05\x06\x07\x08");
        ApplyStep(script, 1, kind, area);
        // The shorter name overwrites all 32 bytes, so nothing of the step 0 name is left.
        EXPECT_EQ(at(Target::HomeTeamRecord, names, 32), "Ty" + std::string(30, '\0'));
    }
}

// The script's values as the program reaches them: a snapshot through the fake process,
// the addresses the patterns capture, reads at those addresses.
TEST(StepPlayer, WritesTheStepsValuesWhereThePatternsPoint) {
    MatchScript script;
    std::string error;
    ASSERT_TRUE(
        ParseMatchScript("0 home DET Detroit Red Wings\n"
                         "0 away TORO Toronto Maple Leafs Hockey Club!\n"
                         "0 clock 1200\n"
                         "0 end 1\n"
                         "1 clock 1199\n"
                         "1 goals 2 1\n"
                         "1 period 3\n"
                         "1 home NYR Rangers\n"
                         "1 end 0\n"
                         "1 rules 0102030405060708090A0B0C\n"
                         "1 settings 1112131415161718191A1B1C1D1E1F202122\n",
                         script, error));
    for (const Kind kind : kKinds) {
        const KindFormat& f = FormatOf(kind);
        FakeGameProcess game;
        ScopedService<GameProcess> scoped(Os().game, &game);
        // The fake process shows a window of the kind's class and title and serves its image; the
        // two globals point the program's window search at that window.
        game.AddWindow(f.windowClass, f.title1);
        game.ServeImage(BuildImage(kind));
        GameWindowTitle1 = f.title1;
        GameWindowClass = f.windowClass;
        // The span points into the fake process's image, so ApplyStep's writes are what the reads
        // below see.
        const auto area = [&] {
            return std::span<unsigned char>(
                reinterpret_cast<unsigned char*>(game.image().data()) + kDataOffset, kDataSize);
        };
        // One snapshot serves both steps: the steps write only the data region, so the patterns
        // and the addresses they capture stay the same.
        const std::string snapshot = ReadGameImage();
        const auto at = [&](Target target, std::uint32_t plus, std::size_t count) {
            for (const CodePattern& p : f.patterns) {
                TPattern record;
                // The captured address minus kImageBase is an offset in the live image, read after
                // the step rather than in the snapshot; a pattern not found yields a text no
                // expectation matches.
                if (p.target == target && FindPattern(snapshot, p.text, record) > 0) {
                    return game.image().substr(record.XasAddr + plus - kImageBase, count);
                }
            }
            return std::string("not found");
        };

        // The name's bytes end where NHL 2004's abbreviation begins.
        const std::size_t nameWidth = std::min<std::size_t>(32, f.abbrOffset);
        // The 32-byte name fills its field with no zero for NHL09 and is cut at abbrOffset for NHL
        // 2004.
        const std::string longName = std::string("Toronto Maple Leafs Hockey Club!", nameWidth);

        ApplyStep(script, 0, kind, area());
        // The 17 bytes of the name are followed by zeros to the field's end.
        EXPECT_EQ(at(Target::HomeTeamRecord, 0, nameWidth),
                  "Detroit Red Wings" + std::string(nameWidth - 17, '\0'));
        EXPECT_EQ(at(Target::HomeTeamRecord, f.abbrOffset, 4), std::string("DET\0", 4));
        EXPECT_EQ(at(Target::HomeTeamRecord, f.teamRecordSize, nameWidth), longName);
        // A 4-byte abbreviation is still followed by a zero.
        EXPECT_EQ(at(Target::HomeTeamRecord, f.teamRecordSize + f.abbrOffset, 5),
                  std::string("TORO\0", 5));
        // 1200 is 0x4B0, kept as four little-endian bytes; 1199 further down is 0x4AF.
        EXPECT_EQ(at(Target::Clock, 0, 4), std::string("\xB0\x04\0\0", 4));
        EXPECT_EQ(at(Target::EndOfGame, 0, 1), "\x01");

        ApplyStep(script, 1, kind, area());
        EXPECT_EQ(at(Target::Clock, 0, 4), std::string("\xAF\x04\0\0", 4));
        EXPECT_EQ(at(Target::HomeGoals, 0, 1), "\x02");
        EXPECT_EQ(at(Target::HomeGoals, kAwayGoalsAfterHome, 1), "\x01");
        EXPECT_EQ(at(Target::Period, 0, 1), "\x03");
        // end 0 clears the flag that step 0 set.
        EXPECT_EQ(at(Target::EndOfGame, 0, 1), std::string(1, '\0'));
        // A shorter name leaves no trace of the longer one.
        EXPECT_EQ(at(Target::HomeTeamRecord, 0, nameWidth),
                  "Rangers" + std::string(nameWidth - 7, '\0'));
        EXPECT_EQ(at(Target::HomeTeamRecord, f.abbrOffset, 4), std::string("NYR\0", 4));
        // Step 1 names only the home team, so the away name from step 0 stays.
        EXPECT_EQ(at(Target::HomeTeamRecord, f.teamRecordSize, 7), "Toronto");
        EXPECT_EQ(at(Target::Rules, 0, 12), "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C");
        // std::uint32_t(-settingsOffset) wraps, so the settings are read settingsOffset bytes
        // before the rules.
        EXPECT_EQ(at(Target::Rules, std::uint32_t(-f.settingsOffset), 18),
                  "\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x20\x21\x22");
        // Cleared so later tests do not inherit this kind's window; only EXPECT checks come
        // before, so a failing check does not skip it.
        GameWindowTitle1.clear();
        GameWindowClass.clear();
    }
}

TEST(StepPlayer, DumpShowsTheBlocksTheProgramWrites) {
    std::vector<unsigned char> area(kDataSize, 0);
    const std::uint32_t ip = BlockOf(Area::IpAddress).offset;
    const std::uint32_t teams = BlockOf(Area::DefaultTeams).offset;
    area[ip] = '1';
    area[ip + 31] = 0xFF;
    area[teams] = 0x17;
    area[teams + 4] = 0x2A;
    // Each block is dumped whole as uppercase hex ending in CRLF: the 32 IpAdress bytes give 64
    // digits, '1' showing as 31, and the 8 DefaultTeams bytes give 16.
    EXPECT_EQ(DumpWrittenAreas(area),
              "IpAdress=31" + std::string(60, '0') + "FF\r\nDefaultTeams=170000002A000000\r\n");
}

TEST(StepPlayer, MarkedBlocksTellWrittenBytesFromUntouchedOnes) {
    std::vector<unsigned char> area(kDataSize, 0);
    // Marking fills both blocks with kWrittenAreaMarker, dumped as EE, so the zero written at ip +
    // 1 stands apart from untouched bytes.
    MarkWrittenAreas(area);
    const std::uint32_t ip = BlockOf(Area::IpAddress).offset;
    area[ip] = '1';
    area[ip + 1] = 0;
    EXPECT_EQ(DumpWrittenAreas(area), "IpAdress=3100" + std::string(60, 'E') +
                                          "\r\nDefaultTeams=" + std::string(16, 'E') + "\r\n");
    // Nothing outside the two blocks is marked.
    EXPECT_EQ(std::count(area.begin(), area.end(), kWrittenAreaMarker), 30 + 8);
}

}  // namespace
