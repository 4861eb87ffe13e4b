// The statistics pass read in blocks against the same pass read one value a read, over random
// game memory: images at the bottom, in the middle and at the top of the address space,
// addresses in and around them (wrapping past 0 and past the top), reads that stop part way,
// memory that cannot be read and a game that cannot be opened. Fully readable memory could
// never tell the two ways apart; these can.
#include <random>

#include "app/main_module_state.h"
#include "app/main_window.h"
#include "tests/unit/app/game_fixture.h"

namespace {

using namespace gamesim;

class StatisticsReads : public GameFixture {
  protected:
    std::vector<std::string> Everything() {
        std::vector<std::string> all = {Form1->StatusBar1.Panels[1].Text};
        for (const GridModel* g : {&Form1->RulesGrid, &Form1->StatGrid, &Form1->PlayerStat,
                                   &Form1->SummaryGrid, &Form1->SummaryGridForIRC}) {
            all.push_back(std::to_string(g->ColCount()) + "x" + std::to_string(g->RowCount()));
            for (int c = 0; c < g->ColCount(); ++c) {
                for (int r = 0; r < g->RowCount(); ++r)
                    all.push_back(g->Cells(c, r));
            }
        }
        return all;
    }
};

// Bytes that the decoders treat apart: ends of lists, skipped and penalty types, no assistant.
std::string RandomImage(std::mt19937& random, std::size_t size) {
    static const unsigned char kSpecial[] = {0x00, 0x20, 0x21, 0x40, 0x80, 0xFF, 0x13, 0x05};
    std::string image(size, '\0');
    for (char& b : image) {
        const unsigned pick = random() % 16;
        b = char(pick < 4 ? kSpecial[random() % sizeof(kSpecial)] : pick == 4 ? 0 : random());
    }
    return image;
}

TEST_F(StatisticsReads, BlocksAndSingleValuesGiveTheSameCellsAndPanel) {
    RunGame(Kind::Nhl09);
    StartAndShow();
    std::mt19937 random(20261217);
    constexpr std::uint32_t kImageBytes = 0x6000;
    const std::uint64_t bases[] = {0, 0x400000, 0x100000000ull - kImageBytes};
    MainModuleState& state = MainState();
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        const std::uint64_t base = bases[random() % 3];
        game.ServeImage(RandomImage(random, kImageBytes), base);
        game.refuseOpen = random() % 8 == 0;
        game.shortReads = random() % 2 == 0;
        game.unreadableRead = random() % 2 ? FakeGameProcess::UnreadableRead::Refused
                                           : FakeGameProcess::UnreadableRead::ReadsBytes;
        std::uint64_t readable = kImageBytes;
        if (random() % 2) {
            readable = random() % kImageBytes;
            game.HideTail(readable);
        }

        const bool nhl09 = random() % 2;
        state.GameKind = nhl09 ? "NHL09" : "NHL2004";
        state.TeamRecordSize = nhl09 ? 1932 : 1704;
        state.PlayerNameOffset = nhl09 ? 212 : 164;
        state.PlayerNameStride = nhl09 ? 84 : 76;
        state.PlayerStatRecordSize = nhl09 ? 32 : 20;
        // Addresses in the image, before the end of what can be read (so that blocks and values
        // run into it), just outside the image, or wrapped to the other end of the space.
        const auto address = [&] {
            const std::uint64_t inside =
                random() % 2 ? base + readable - random() % 0x1000 : base + random() % kImageBytes;
            const std::int64_t nudge = std::int64_t(random() % 0x200) - 0x100;
            return std::int32_t(std::uint32_t(inside + std::uint64_t(nudge)));
        };
        TGameAddresses& a = state.GameAddresses;
        a.Rulesaddr = address();
        a.settingssaddr = a.Rulesaddr - (nhl09 ? 100 : 156);
        a.homegoal = random() % 4 ? address() : std::int32_t(random() % 3);
        a.awaygoal = std::int32_t(std::uint32_t(a.homegoal) + 92);
        a.AddrHomeTeamName = address();
        a.AddrPlayerStat = address();
        const std::uint32_t kinds = random() % 4;
        a.AddrSummary = kinds == 0   ? std::int32_t(0xFFFFFFF8u - 8 * (random() % 4))
                        : kinds == 1 ? std::int32_t(std::uint32_t(base + readable - random() % 40))
                                     : address();
        state.HomeAbbr = "H";
        state.AwayAbbr = "A";

        Form1->SummaryGrid = GridModel();
        Form1->StatusBar1.Panels[1].Text = "before";
        Form1->readstatValueByValue();
        const std::vector<std::string> eachValue = Everything();
        Form1->SummaryGrid = GridModel();
        Form1->StatusBar1.Panels[1].Text = "before";
        Form1->readstat();
        const std::vector<std::string> inBlocks = Everything();
        ASSERT_EQ(inBlocks.size(), eachValue.size());
        for (std::size_t i = 0; i < inBlocks.size(); ++i)
            ASSERT_EQ(inBlocks[i], eachValue[i]) << "item " << i;
        ASSERT_EQ(game.openHandles(), 0u);
    }
}

}  // namespace
