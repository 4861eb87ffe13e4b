// The cost of the polling tick, of the address search and of the statistics pass, on the program's
// models beside a fake game process that serves the simulated game's image and counts what is asked
// of it; and a reporting tick's cost while the report site holds a post beside its cost while
// the site is idle.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/program_forms.h"
#include "gameaccess/game_access.h"
#include "platform/net/tcp_socket.h"
#include "platform/os/filesystem.h"
#include "tests/netpeers/http_recorder.h"
#include "tests/unit/support/fake_desktop.h"
#include "tests/unit/support/fake_dialogs.h"
#include "tests/unit/support/fake_form_host.h"
#include "tests/unit/support/fake_game_process.h"
#include "tests/unit/support/fake_registry.h"
#include "tests/unit/support/temp_dir.h"
#include "tools/gamesim/data_area.h"
#include "tools/gamesim/game_image.h"
#include "tools/gamesim/game_kinds.h"
#include "tools/gamesim/match_script.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Cost {
    double bestMs = 1e9;
    double medianMs = 0;
    int opens = 0;
    int reads = 0;
};

// Runs work `runs` times, each after an unmeasured before(); the counts are those of one run.
template <typename Work, typename Before = void (*)()>
Cost Measure(
    FakeGameProcess& game, int runs, Work work, Before before = [] {}) {
    std::vector<double> times;
    Cost cost;
    for (int i = 0; i < runs; ++i) {
        before();
        const int opens = game.opens, reads = game.reads;
        const auto start = Clock::now();
        work();
        times.push_back(Ms(Clock::now() - start));
        cost.opens = game.opens - opens;
        cost.reads = game.reads - reads;
    }
    std::sort(times.begin(), times.end());
    cost.bestMs = times.front();
    cost.medianMs = times[times.size() / 2];
    return cost;
}

}  // namespace

int main() {
    TempDir dir;
    if (chdir(dir.path().c_str()) != 0) return 1;
    FakeDesktop desktop;
    desktop.programPath = dir / "Puckwarden.exe";
    FakeFormHost host;
    FakeDialogs dialogs;
    FakeRegistry registry;
    FakeGameProcess game;
    ScopedService<Desktop> d(Os().desktop, &desktop);
    ScopedService<FormHost> h(Os().forms, &host);
    ScopedService<Dialogs> b(Os().dialogs, &dialogs);
    ScopedService<Registry> r(Os().registry, &registry);
    ScopedService<GameProcess> g(Os().game, &game);

    const gamesim::KindFormat& format = gamesim::FormatOf(gamesim::Kind::Nhl09);
    game.ServeImage(gamesim::BuildImage(gamesim::Kind::Nhl09));
    game.AddWindow(format.windowClass, format.title1);
    gamesim::MatchScript script;
    std::string error;
    gamesim::ParseMatchScript(
        "0 home DET Detroit Red Wings\n0 away TOR Toronto Maple Leafs\n0 period 1\n"
        "0 clock 800\n0 goals 2 1\n0 end 1\n",
        script, error);
    gamesim::ApplyStep(
        script, 0, gamesim::Kind::Nhl09,
        {reinterpret_cast<unsigned char*>(game.image().data()) + gamesim::kDataOffset,
         gamesim::kDataSize});

    // Installed as usual: the registry names a folder that holds the game's archive.
    CreateFolder(dir / "Game");
    CreateFolder(dir / "Game/db");
    WriteWholeFile(dir / "Game/db/db.viv", "");
    registry.Set(RegRoot::LocalMachine, "SOFTWARE\\EA SPORTS\\NHL 09", "Install Dir",
                 dir.path() + "/Game\\");

    auto forms = StartProgram();
    if (!forms) return 1;
    Form1->FormShow();     // the first search
    Form1->Timer1Timer();  // arms the match

    const Cost search = Measure(game, 7, [] { Form1->findaddresses(); });
    const Cost snapshot = Measure(game, 7, [] { (void)ReadGameImage(); });
    const Cost tick = Measure(game, 2000, [] { Form1->Timer1Timer(); });

    // A full match for the statistics pass: 40 named players with their records, 30 events.
    std::string match;
    for (int slot = 1; slot <= 20; ++slot) {
        for (const char* team : {"home", "away"}) {
            const std::string s = std::to_string(slot);
            match += "0 name " + std::string(team) + " " + s + " First" + s + " Last" + s + "\n";
            match += "0 playerstat " + std::string(team) + " " + s + " 0 8D0E0102030405060708\n";
        }
    }
    for (int i = 0; i < 30; ++i) {
        static const char* kEvents[] = {"0A1E002000010203", "0A1E01800102220B", "0A1E022501040506"};
        match += "0 event " + std::to_string(i) + " " + kEvents[i % 3] + "\n";
    }
    gamesim::ParseMatchScript(match, script, error);
    gamesim::ApplyStep(
        script, 0, gamesim::Kind::Nhl09,
        {reinterpret_cast<unsigned char*>(game.image().data()) + gamesim::kDataOffset,
         gamesim::kDataSize});
    const Cost pass = Measure(game, 200, [] { Form1->readstat(); });
    const Cost passEach = Measure(game, 200, [] { Form1->readstatValueByValue(); });

    // A reporting tick: the statistics pass runs, and one event row is handed to the sender.
    // Beside an idle sender (its last post ended at a site that answers at once), and while a
    // site that accepts and never answers holds a post in flight (a first post takes it there;
    // its deadline is 5 s, far beyond the measured ticks).
    MainState().HttpLive = true;
    const auto reportingTick = [] {
        Form1->Timer1Timer();
        Form1->postsummary("<tr><td>1</td><td>05:12</td><td>GOAL (1:0)</td></tr>");
    };
    Cost idleSite, heldPost;
    bool heldThroughout = false;
    {
        HttpRecorder site;
        MainState().ReportHost = site.Address();
        idleSite = Measure(game, 500, reportingTick, [] { Form1->IdHTTP1.WaitUntilIdle(5000); });
        Form1->IdHTTP1.WaitUntilIdle(5000);
    }
    {
        net::TcpListener silent;  // takes the connection into its backlog and never answers
        silent.Listen("127.0.0.1", 0);
        MainState().ReportHost = "http://127.0.0.1:" + std::to_string(silent.Port());
        Form1->postsummary("<tr><td>held</td></tr>");
        heldPost = Measure(game, 500, reportingTick);
        heldThroughout = !Form1->IdHTTP1.WaitUntilIdle(0);
        // Closing the listener resets the held connection: the post fails at once.
    }
    Form1->IdHTTP1.Close();
    MainState().HttpLive = false;

    std::printf(
        "bench_tick: the program's models beside a fake NHL 09 process (35,788,048-byte "
        "image)\n");
    std::printf("%-16s %10s %10s %8s %8s\n", "", "best", "median", "opens", "reads");
    std::printf("%-16s %8.2f ms %8.2f ms %8d %8d\n", "address search", search.bestMs,
                search.medianMs, search.opens, search.reads);
    std::printf("%-16s %8.2f ms %8.2f ms %8d %8d\n", "  its snapshot", snapshot.bestMs,
                snapshot.medianMs, snapshot.opens, snapshot.reads);
    std::printf("%-16s %8.3f ms %8.3f ms %8d %8d\n", "tick (no report)", tick.bestMs, tick.medianMs,
                tick.opens, tick.reads);
    std::printf("a tick that opened the process for every read would open it %d times\n",
                tick.reads);
    std::printf("statistics pass: %d reads, %d opens, %.3f ms\n", pass.reads, pass.opens,
                pass.medianMs);
    std::printf("statistics pass, one read a value: %d reads, %d opens, %.3f ms\n", passEach.reads,
                passEach.opens, passEach.medianMs);
    std::printf("%-28s %8s %8s\n", "reporting tick (pass + post)", "best", "median");
    std::printf("%-28s %6.3f ms %6.3f ms\n", "  no post in flight", idleSite.bestMs,
                idleSite.medianMs);
    std::printf("%-28s %6.3f ms %6.3f ms%s\n", "  a post in flight (held)", heldPost.bestMs,
                heldPost.medianMs, heldThroughout ? "" : "  (the post was not held throughout!)");
    return MainState().GameAddresses.homegoal > 0 ? 0 : 1;
}
