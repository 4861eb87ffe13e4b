// The pattern walks as the Windows program runs them (MinGW's code, Wine's process): the same
// rule as natively, the vector kernels included, on random cases and on the simulated game's
// whole image.
#include <gtest/gtest.h>

#include <cstdio>

#include "gameaccess/chunk_scan.h"
#include "gameaccess/pattern_search.h"
#include "tests/fixtures/pattern_rule.h"
#include "tools/gamesim/game_image.h"

namespace {

TEST(WinePatternWalks, FollowTheCandidateRule) {
    for (const Walker walker : {Walker::Portable, Walker::Sse2, Walker::Avx2}) {
        std::printf("%s walker: %s\n", WalkerName(walker), CanRun(walker) ? "runs" : "absent");
    }
    EXPECT_EQ(RandomWalksDisagree(2009, 3000), "");
}

TEST(WinePatternWalks, FindPatternsFindsTheGamesCode) {
    for (const gamesim::Kind kind : {gamesim::Kind::Nhl09, gamesim::Kind::Nhl2004}) {
        const std::string image = gamesim::BuildImage(kind);
        const std::vector<gamesim::Placement> plants = gamesim::CodePlacements(kind);
        std::vector<std::string> texts;
        for (const gamesim::CodePattern& pattern : gamesim::FormatOf(kind).patterns)
            texts.push_back(pattern.text);
        ASSERT_EQ(texts.size(), plants.size());
        std::vector<TPattern> records;
        FindPatterns(image, texts, records);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            TPattern record;
            FindPattern(image, texts[i], record);
            EXPECT_TRUE(SameRecord(records[i], record)) << texts[i];
            EXPECT_EQ(records[i].Addr, std::int32_t(plants[i].offset)) << texts[i];
        }
    }
}

}  // namespace
