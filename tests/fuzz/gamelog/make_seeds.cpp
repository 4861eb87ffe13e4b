// Writes the fuzz target's seeds: two sample logs (no shift, and the sample's own times) and
// one table text, each behind the target's choice byte.
#include <fstream>
#include <string>

#include "platform/ui/grid_text_stream.h"
#include "tests/fixtures/game_log_fixture.h"

namespace {

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    GameLogContent log = MakeSampleLog(3, 64);
    Write(folder + "/seed_log_shifted", std::string(1, '\0') + AssembleGameLog(log));
    log.SavedTime = 39879.875;
    log.EndTime = 0.0;
    Write(folder + "/seed_log_plain", std::string(1, '\0') + AssembleGameLog(log));
    Write(folder + "/seed_table", "\x01" + SaveGridToStream(MakeSampleTables(3).summary));
    return 0;
}
